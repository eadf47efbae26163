#!/bin/sh
# The time pixtallo-quote takes to print the worked example's 报价单 to a PDF with the browser on
# the PATH (chromium first), from start to the checked PDF in place: the mean of RUNS runs after
# one to warm the disk cache, timed by hyperfine where it is installed, else by a loop here. Most
# of it is the browser's start-up. Fails when the mean is above 3 s, or a run fails.
# Usage: bench/sheet_pdf_time.sh [BUILD_DIR] [RUNS]   (needs a Chromium-family browser)
set -eu
build=${1:-build}
runs=${2:-10}
program=$(realpath "$build/bin/pixtallo-quote")
limit_ms=3000
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
command="$program --preset P10-4090 --width 5.2 --height 2.1 --card 1500 --module-price 95 \
--psu-price 75 --frame-price 30 --other 500 --price 2800 --customer 甲公司 --quiet \
--format pdf --output $folder/q.pdf"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

if command -v hyperfine >/dev/null; then
    hyperfine --runs "$runs" --warmup 1 --export-csv "$folder/times.csv" "$command" >&2
    # command,mean,stddev,median,user,system,min,max: seconds
    mean_ms=$(awk -F, 'NR == 2 { printf "%d", $2 * 1000 }' "$folder/times.csv")
else
    $command
    total=0
    for i in $(seq "$runs"); do
        start=$(now_ms)
        $command
        total=$((total + $(now_ms) - start))
    done
    mean_ms=$((total / runs))
fi
pdfinfo "$folder/q.pdf" 2>/dev/null | grep -q '^Pages: *1$' || {
    echo "sheet_pdf_time: the PDF is not the one-page sheet" >&2
    exit 1
}
echo "pixtallo-quote --format pdf: mean $mean_ms ms over $runs runs (limit $limit_ms ms)"
[ "$mean_ms" -le "$limit_ms" ] || {
    echo "sheet_pdf_time: slower than $limit_ms ms" >&2
    exit 1
}
