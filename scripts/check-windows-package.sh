#!/bin/sh
# Checks the Windows zip that scripts/build-windows.sh made: it holds both programs and the
# README, and each program, as unpacked from it, stays within its size (both sizes are printed)
# and carries its icon and a version resource with the project version. Reads the resources back
# with mingw-w64's windres; needs unzip.
set -eu
cd "$(dirname "$0")/.."
dir=${PIXTALLO_WINDOWS_BUILD_DIR:-build-windows}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
name="pixtallo-$version-windows-x64"
zip="$dir/$name.zip"
fail() {
    echo "$zip: $*" >&2
    exit 1
}

listing=$(unzip -Z1 "$zip")
for file in pixtallo.exe pixtallo-quote.exe README.txt; do
    printf '%s\n' "$listing" | grep -qxF "$name/$file" || fail "$name/$file is missing"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"
# The window within 800 KB, the command line within 1.3 MB: both sizes are printed, then a miss
# fails.
over=
for entry in pixtallo:819200 pixtallo-quote:1363148; do
    program=${entry%%:*}
    limit=${entry#*:}
    size=$(stat -c %s "$unpacked/$name/$program.exe")
    echo "$program.exe: $size bytes (at most $limit)"
    [ "$size" -le "$limit" ] || over="$over $program.exe"
done
[ -z "$over" ] || fail "over its size limit:$over"
numbers=$(echo "$version" | sed 's/\./, /g')
# windres writes text outside ASCII as \x escapes of UTF-16 code units. Explorer shows the icon
# group with the lowest ID as the file's icon: ID 1, type 14.
for entry in 'pixtallo|L"Pixtallo LED\x663e\x793a\x5c4f\x62a5\x4ef7"' \
    'pixtallo-quote|"Pixtallo command-line quotes"'; do
    program=${entry%%|*}
    resources=$(x86_64-w64-mingw32-windres -i "$unpacked/$name/$program.exe" -O rc) ||
        fail "$program.exe: its resources do not read back"
    for expected in "FILEVERSION $numbers, 0" "PRODUCTVERSION $numbers, 0" \
        "VALUE \"FileVersion\", \"$version\"" "VALUE \"ProductVersion\", \"$version\"" \
        'VALUE "ProductName", "Pixtallo"' "VALUE \"FileDescription\", ${entry#*|}" \
        'VALUE "CompanyName", "The Pixtallo developers"' '1 14 /* RT_GROUP_ICON */'; do
        # Whole lines, indentation aside, so 0.2.0 does not pass for 0.2.0.1 nor icon 11 for 1.
        printf '%s\n' "$resources" | sed 's/^ *//' | grep -qxF "$expected" ||
            fail "$program.exe: no $expected in its resources"
    done
done
echo "$zip: both programs and the README, version $version"
