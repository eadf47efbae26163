#!/bin/sh
# Start-up of the window under Xvfb, side by side with two floors: a bare Qt 6 window, and the
# same window with one Chinese label in the program's 宋体 (fontconfig and the first CJK font,
# which no window with Chinese text avoids). Each program is started RUNS times, the three in
# turn. For each: the median time from starting it until its window is mapped and until it first
# draws into it (shows its content), the median processor time it has used by each (less
# disturbed by other work on the machine), and the highest peak memory. Then pixtallo's ratios to
# each floor.
# Usage: bench/startup_time.sh [BUILD_DIR] [RUNS]   (needs Debian's xvfb)
set -eu
build=${1:-build}
runs=${2:-15}
wait_for_map="$build/bin/pixtallo-wait-for-map"
programs="pixtallo pixtallo-bench-chinese-label-window pixtallo-bench-minimal-window"

. "$(dirname "$0")/../scripts/lib/xvfb.sh"
start_xvfb
results=$(mktemp)
trap 'stop_xvfb; rm -f "$results"' EXIT

for i in $(seq "$runs"); do
    for program in $programs; do
        # The programs' own messages are not part of the measurement.
        if ! timing=$("$wait_for_map" "$build/bin/$program" 2>/dev/null); then
            echo "$build/bin/$program did not show its window" >&2
            exit 1
        fi
        echo "$program $timing" >> "$results"
    done
done

awk '
    { n[$1]++; for (i = 2; i <= NF; i++) { split($i, kv, "="); value[$1, kv[1], n[$1]] = kv[2] }
      if (value[$1, "peak_kib", n[$1]] > peak[$1]) peak[$1] = value[$1, "peak_kib", n[$1]] }
    function median(p, key,    i, j, k, v, a) {
        for (i = 1; i <= n[p]; i++) a[i] = value[p, key, i]
        for (i = 2; i <= n[p]; i++) { v = a[i]; for (j = i - 1; j > 0 && a[j] > v; j--) a[j + 1] = a[j]; a[j + 1] = v }
        k = int((n[p] + 1) / 2); return (n[p] % 2) ? a[k] : (a[k] + a[k + 1]) / 2
    }
    function report(label, p,    i) {
        for (i = 1; i <= 4; i++) m[p, i] = median(p, keys[i])
        m[p, 5] = peak[p] / 1024
        printf "%-31s %8.1f %8.1f %8.1f %8.1f %8.1f\n", label, m[p, 1], m[p, 2], m[p, 3], m[p, 4], m[p, 5]
    }
    function ratios(label, p, f,    i) {
        printf "%-31s", label
        for (i = 1; i <= 5; i++) printf " %8.2f", m[p, i] / m[f, i]
        printf "\n"
    }
    END {
        split("mapped_ms mapped_cpu_ms drawn_ms drawn_cpu_ms", keys, " ")
        printf "%-31s %17s %17s %8s\n", "", "to mapped window", "to first frame", "peak"
        printf "%-31s %8s %8s %8s %8s %8s\n", "", "time ms", "CPU ms", "time ms", "CPU ms", "RSS MB"
        report("pixtallo", "pixtallo")
        report("Chinese-label floor", "pixtallo-bench-chinese-label-window")
        report("bare-window floor", "pixtallo-bench-minimal-window")
        ratios("pixtallo / Chinese-label floor", "pixtallo", "pixtallo-bench-chinese-label-window")
        ratios("pixtallo / bare-window floor", "pixtallo", "pixtallo-bench-minimal-window")
        printf "(medians of %d runs each, in turn; peak RSS is the highest)\n", n["pixtallo"]
    }' "$results"
