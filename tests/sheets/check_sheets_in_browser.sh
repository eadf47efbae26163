#!/bin/sh
# Prints every sample sheet to PDF with headless Chromium and checks that each takes the A4 pages
# its NAME.pages says, shows its figures, capitals and notes (NAME.expected), and on each page P
# the texts of NAME.page-P (the page number; beside the signatures, the bank details). Usage:
# check_sheets_in_browser.sh WRITER FOLDER, where WRITER is pixtallo_write_sample_sheets;
# PIXTALLO_CHROMIUM names the browser (chromium if unset). Three sheets print at a time, each
# browser with a profile of its own: a browser spends most of a print waiting.
set -eu
writer=$1
folder=$2
chromium=${PIXTALLO_CHROMIUM:-chromium}

rm -rf "$folder"
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
"$writer" "$folder"

# Each failure is also kept in a file, which the sheets checked at the same time share.
failures="$folder/failures"
: >"$failures"
fail() {
    echo "FAIL: $*" >&2
    echo "$*" >>"$failures"
}

# Whether the squeezed text file $1 shows every line of the list $2; names the sheet's part $3.
shows_all() {
    while IFS= read -r text; do
        squeezed=$(printf '%s' "$text" | tr -d ' \t')
        grep -qF -- "$squeezed" "$1" || fail "$3 does not show '$text'"
    done <"$2"
}

# check_sheet PAGE: prints the sheet PAGE (NAME.html) and checks it.
check_sheet() {
    name=$(basename "$1" .html)
    page=$1
    pdf="$folder/$name.pdf"
    # A private profile and no first-run work, so nothing outside the folder is touched.
    profile="$folder/profile-$name"
    timeout 120 "$chromium" --headless --no-sandbox --disable-gpu --no-first-run \
        --user-data-dir="$profile" --print-to-pdf="$pdf" --no-pdf-header-footer \
        "file://$page" >"$folder/$name.log" 2>&1 || true
    if [ ! -s "$pdf" ]; then
        fail "$name: chromium wrote no PDF"
        cat "$folder/$name.log" >&2
        return
    fi
    pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
    expected_pages=$(cat "$folder/$name.pages")
    [ "$pages" = "$expected_pages" ] || fail "$name: $pages pages, not $expected_pages"
    # A4 is 595.28 x 841.89 points; Chromium rounds to whole device pixels.
    pdfinfo "$pdf" | grep -Eq '^Page size: *59[45](\.[0-9]*)? x 84[12](\.[0-9]*)? pts' ||
        fail "$name: not A4: $(pdfinfo "$pdf" | grep '^Page size')"
    # Printed with the browser's defaults, header and footer included where there is room: the
    # page's own boxes leave them none, so no address of the file appears, and the pages are the
    # same.
    case $name in *-customer)
        timeout 120 "$chromium" --headless --no-sandbox --disable-gpu --no-first-run \
            --user-data-dir="$profile" --print-to-pdf="$folder/$name-defaults.pdf" \
            "file://$page" >>"$folder/$name.log" 2>&1 || true
        [ "$(pdfinfo "$folder/$name-defaults.pdf" | sed -n 's/^Pages: *//p')" = "$expected_pages" ] ||
            fail "$name: another number of pages with the browser's default header and footer"
        if pdftotext "$folder/$name-defaults.pdf" - | grep -q 'file:'; then
            fail "$name: the browser printed the file's address"
        fi
        ;;
    esac
    # In reading order, compared without blanks and line ends, which wrapping may put anywhere.
    pdftotext "$pdf" - | tr -d ' \n\t\f' >"$folder/$name.txt"
    shows_all "$folder/$name.txt" "$folder/$name.expected" "$name"
    number=1
    while [ "$number" -le "$pages" ] && [ -f "$folder/$name.page-$number" ]; do
        pdftotext -f "$number" -l "$number" "$pdf" - | tr -d ' \n\t\f' >"$folder/$name.$number.txt"
        shows_all "$folder/$name.$number.txt" "$folder/$name.page-$number" "$name: page $number"
        number=$((number + 1))
    done
}

running=0
for page in "$folder"/*.html; do
    check_sheet "$page" &
    running=$((running + 1))
    if [ "$running" -eq 3 ]; then
        wait
        running=0
    fi
done
wait
[ -s "$failures" ] && exit 1
echo "every sheet prints on its A4 pages with its figures and page numbers"
