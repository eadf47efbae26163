#!/bin/sh
# Runs each libFuzzer target of the instrumented build (scripts/build-instrumented.sh) for
# SECONDS (default 60), starting from the committed seed corpus, two at a time. A finding is saved
# under fuzz/regressions/<target>/, where the ordinary test run replays it; commit it with the fix.
# Usage: scripts/run-fuzzers.sh [SECONDS]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
./scripts/build-instrumented.sh
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# fuzz TARGET: runs one target in the background, its output kept in its log.
fuzz() {
    corpus=build-asan/corpus/$1
    # libFuzzer writes a finding only into a folder that is there.
    mkdir -p "$corpus" "fuzz/regressions/$1"
    build-asan/bin/fuzz-$1 -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="fuzz/regressions/$1/" "$corpus" "fuzz/corpus/$1" > "$logs/$1" 2>&1 &
    pid=$!
}

# finish TARGET PID: waits for a target and shows its log.
failed=0
finish() {
    status=0
    wait "$2" || status=$?
    echo "== fuzz-$1 for $seconds s"
    cat "$logs/$1"
    if [ "$status" -ne 0 ]; then
        echo "fuzz-$1 found a failing input: see fuzz/regressions/$1/" >&2
        failed=1
    fi
}

set -- text_to_number number_to_text quote_csv hypertext sheets settings_file money product \
    project picture_trim quote_log
while [ $# -gt 0 ]; do
    fuzz "$1"
    first=$1 first_pid=$pid
    shift
    if [ $# -gt 0 ]; then
        fuzz "$1"
        finish "$first" "$first_pid"
        finish "$1" "$pid"
        shift
    else
        finish "$first" "$first_pid"
    fi
done
exit $failed
