#!/bin/sh
# Times `pixtallo-quote --batch` over a generated CSV of ROWS rows (default 1,000,000) of varied
# requests across all presets, pinned to one core, against its floor: pixtallo-bench-batch-floor,
# which reads, splits, converts (8 from_chars, 11 to_chars a row) and writes the same rows with no
# quotation. Prints rows per second and peak memory of each program and the ratios batch time /
# floor time, for the classic form (--classic, when this pixtallo-quote has it) and the full form.
# Each program's time is the median of 3 runs, the programs taking turns.
# Usage: bench/batch_throughput.sh [BUILD_DIR | path/to/pixtallo-quote] [ROWS]
# The floor is looked for next to pixtallo-quote (build: cmake --build BUILD_DIR
# --target pixtallo-quote pixtallo-bench-batch-floor).
set -eu
quote=${1:-build/bin/pixtallo-quote}
rows=${2:-1000000}
runs=3
if [ -d "$quote" ]; then
    if [ -x "$quote/bin/pixtallo-quote" ]; then
        quote=$quote/bin/pixtallo-quote
    else
        quote=$quote/pixtallo-quote
    fi
fi
[ -x "$quote" ] || { echo "no pixtallo-quote at $quote" >&2; exit 1; }
floor=$(dirname "$quote")/pixtallo-bench-batch-floor
[ -x "$floor" ] || {
    echo "no $floor: build the target pixtallo-bench-batch-floor" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v rows="$rows" 'BEGIN {
    split("P16-4090 P16-4590 P16-3590 P12.5-4090 P12.5-4590 P12.5-3590 P10-4090 P10-4590 " \
          "P10-3590 5.0-4090 5.0-4590 5.0-3590 3.75-4090 3.75-4590 3.75-3590", presets, " ")
    srand(2026)
    print "preset,width,height,card,module-price,psu-price,frame-price,other,price"
    for (i = 0; i < rows; i++) {
        printf "%s,%.2f,%.2f,%d,%d,%d,%d,%d,%d\n", presets[i % 15 + 1], rand() * 20, rand() * 10,
            1000 + int(rand() * 1000), 50 + int(rand() * 100), 50 + int(rand() * 50),
            20 + int(rand() * 20), int(rand() * 1000), 1500 + int(rand() * 2000)
    }
}' > "$work/requests.csv"

# The classic form is timed only where this pixtallo-quote knows the option.
classic=no
"$quote" --classic --help > /dev/null 2>&1 && classic=yes

# CPU time (user + sys) and peak memory come from GNU time (Debian's package "time") when it is
# there. CPU time is the measure then: on a shared machine, waiting for core 0 inflates wall time.
have_time=no
[ -x /usr/bin/time ] && have_time=yes

# time_one NAME COMMAND...: one pinned run; appends "wall cpu" seconds to NAME.times, keeps the
# highest peak RSS in NAME.peak and checks that every row came out.
time_one() {
    name=$1
    shift
    rm -f "$work/out.csv"
    echo "0 0 0" > "$work/run_usage"
    start=$(date +%s.%N)
    if [ "$have_time" = yes ]; then
        taskset -c 0 /usr/bin/time -f "%U %S %M" -o "$work/run_usage" "$@" > "$work/out.csv"
    else
        taskset -c 0 "$@" > "$work/out.csv"
    fi
    end=$(date +%s.%N)
    out_rows=$(($(wc -l < "$work/out.csv") - 1))
    [ "$out_rows" -eq "$rows" ] || {
        echo "$name: expected $rows output rows, got $out_rows" >&2
        exit 1
    }
    old=$(cat "$work/$name.peak" 2> /dev/null || echo 0)
    awk -v start="$start" -v end="$end" -v old="$old" -v times="$work/$name.times" \
        -v peak="$work/$name.peak" '{
        printf "%.6f %.2f\n", end - start, $1 + $2 >> times
        print ($3 > old ? $3 : old) > peak
    }' "$work/run_usage"
}

# Alternating runs, so that a slow spell of the machine falls on every program alike.
i=0
while [ "$i" -lt "$runs" ]; do
    time_one floor "$floor" "$work/requests.csv"
    [ "$classic" = yes ] && time_one classic "$quote" --classic --batch "$work/requests.csv"
    time_one full "$quote" --batch "$work/requests.csv"
    i=$((i + 1))
done

# median NAME COLUMN: the middle of the runs' wall (1) or CPU (2) seconds.
median() {
    awk -v c="$2" '{ print $c }' "$work/$1.times" | sort -n |
        awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}
# GNU time gives CPU time in hundredths: below 0.2 s a run is timed by the wall clock instead.
measure=1
if [ "$have_time" = yes ]; then
    measure=2
    for name in floor full $([ "$classic" = yes ] && echo classic); do
        awk -v t="$(median "$name" 2)" 'BEGIN { exit !(t < 0.2) }' && measure=1
    done
fi

# report LABEL NAME: one line for a program.
report() {
    awk -v label="$1" -v rows="$rows" -v wall="$(median "$2" 1)" -v cpu="$(median "$2" 2)" \
        -v peak="$(cat "$work/$2.peak")" -v have_time="$have_time" -v measure="$measure" 'BEGIN {
        if (have_time == "yes") {
            printf "%-36s %6.3f M rows/s  (%.2f s CPU, %.3f s wall, peak RSS %d KiB)\n", label,
                rows / (measure == 2 ? cpu : wall) / 1e6, cpu, wall, peak
        } else {
            printf "%-36s %6.3f M rows/s  (%.3f s wall)\n", label, rows / wall / 1e6, wall
        }
    }'
}

# ratios COLUMN: "--classic R | full R" of batch time / floor time.
ratios() {
    awk -v floor="$(median floor "$1")" -v full="$(median full "$1")" \
        -v classic="$([ "$classic" = yes ] && median classic "$1" || echo none)" 'BEGIN {
        if (classic != "none") {
            printf "--classic %.2fx | ", classic / floor
        }
        printf "full %.2fx", full / floor
    }'
}

how="median of $runs runs each, programs taking turns, pinned to core 0"
if [ "$measure" = 2 ]; then
    echo "$rows rows; $how; rows/s by CPU time (user + sys)"
elif [ "$have_time" = yes ]; then
    echo "$rows rows; $how; rows/s by wall time (CPU time too short to resolve)"
else
    echo "$rows rows; $how; rows/s by wall time (no /usr/bin/time: no CPU time or peak memory)"
fi
report "floor (pixtallo-bench-batch-floor):" floor
if [ "$classic" = yes ]; then
    report "pixtallo-quote --batch --classic:" classic
else
    printf '%-36s not timed: this pixtallo-quote has no --classic\n' \
        "pixtallo-quote --batch --classic:"
fi
report "pixtallo-quote --batch (full):" full
if [ "$measure" = 2 ]; then
    echo "ratio batch time / floor time:  $(ratios 2)  (wall time: $(ratios 1))"
else
    echo "ratio batch time / floor time:  $(ratios 1)"
fi
