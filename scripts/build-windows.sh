#!/bin/sh
# Cross-builds build-windows/bin/pixtallo.exe and pixtallo-quote.exe (self-contained, static
# runtime) and the Windows test programs, and packs the two programs with their README into
# build-windows/pixtallo-<version>-windows-x64.zip. PIXTALLO_WINDOWS_BUILD_DIR names another
# build directory. Needs Debian's g++-mingw-w64-x86-64 and zip.
set -eu
cd "$(dirname "$0")/.."
dir=${PIXTALLO_WINDOWS_BUILD_DIR:-build-windows}
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DPIXTALLO_BUILD_BENCH=OFF
cmake --build "$dir" -j"$(nproc)"
# Only Windows' own DLLs may be imported (scripts/check-windows-package.sh checks the sizes).
for program in pixtallo pixtallo-quote; do
    if x86_64-w64-mingw32-objdump -p "$dir/bin/$program.exe" | grep 'DLL Name' |
        grep -viE 'kernel32|user32|gdi32|comctl32|comdlg32|advapi32|shell32|ole32|oleaut32|msvcrt' ; then
        echo "$dir/bin/$program.exe imports a DLL that is not Windows' own" >&2
        exit 1
    fi
done

# The zip holds one folder named like the zip, so unpacking it makes no mess.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
name="pixtallo-$version-windows-x64"
stage="$dir/package/$name"
rm -rf "$dir/package" "$dir/$name.zip"
mkdir -p "$stage"
cp "$dir/bin/pixtallo.exe" "$dir/bin/pixtallo-quote.exe" "$stage/"
# Notepad on older Windows needs the byte-order mark to read UTF-8, and CRLF line ends.
printf '\357\273\277' > "$stage/README.txt"
sed 's/$/\r/' packaging/windows/README.txt >> "$stage/README.txt"
(cd "$dir/package" && zip -qrX "../$name.zip" "$name")
echo "$dir/$name.zip"
