#!/bin/sh
# Start-up of the window under Xvfb, side by side with two floors: a bare Qt 6 window, and the
# same window with one Chinese label in the program's 宋体 (fontconfig and the first CJK font,
# which no window with Chinese text avoids). Each program is started RUNS times, the three in
# turn; for each, the median time from starting it until its window is mapped, the median
# processor time it used by then (less disturbed by other work on the machine), and the highest
# peak memory. Then pixtallo's ratios to each floor.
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
    { split($2, t, "="); split($3, c, "="); split($4, m, "=")
      n[$1]++; wall[$1, n[$1]] = t[2]; cpu[$1, n[$1]] = c[2]
      if (m[2] > peak[$1]) peak[$1] = m[2] }
    function median(values, p,    i, j, k, v, a) {
        for (i = 1; i <= n[p]; i++) a[i] = values[p, i]
        for (i = 2; i <= n[p]; i++) { v = a[i]; for (j = i - 1; j > 0 && a[j] > v; j--) a[j + 1] = a[j]; a[j + 1] = v }
        k = int((n[p] + 1) / 2); return (n[p] % 2) ? a[k] : (a[k] + a[k + 1]) / 2
    }
    function report(label, p) {
        w[p] = median(wall, p); c[p] = median(cpu, p)
        printf "%-22s median %6.1f ms to mapped window, %6.1f ms CPU, peak RSS %5.1f MB\n", label ":", w[p], c[p], peak[p] / 1024
    }
    function ratios(label, p, f) {
        printf "pixtallo / %-16s time %.2f, CPU %.2f, peak RSS %.2f\n", label ":", w[p] / w[f], c[p] / c[f], peak[p] / peak[f]
    }
    END {
        report("pixtallo", "pixtallo")
        report("Chinese-label floor", "pixtallo-bench-chinese-label-window")
        report("bare-window floor", "pixtallo-bench-minimal-window")
        ratios("Chinese label", "pixtallo", "pixtallo-bench-chinese-label-window")
        ratios("bare window", "pixtallo", "pixtallo-bench-minimal-window")
        printf "(%d runs each, in turn)\n", n["pixtallo"]
    }' "$results"
