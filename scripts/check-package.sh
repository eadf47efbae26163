#!/bin/sh
# Builds the Debian package and proves it on this machine: lintian finds no error, apt installs
# it with its dependencies from Debian, both programs run from PATH (the window maps under
# Xvfb; the installed pixtallo-quote prints an A4 PDF and a picture with chromium), the desktop entry and the AppStream metadata validate, and removing it leaves none of
# its files behind. Installs and then purges the package `pixtallo`: root or sudo.
# Packages BUILD_DIR as it is when it is already configured (CI passes the build its tests ran
# in: the package's files are stripped, whatever the build type), else configures a Release
# build there without the tests first.
# Usage: scripts/check-package.sh [BUILD_DIR]   (default build-package)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-package}
. scripts/lib/apt.sh
. scripts/lib/packages.sh
. scripts/lib/xvfb.sh

./scripts/install-deps.sh
# shellcheck disable=SC2086 # the lists are words
apt_install $package_check_packages
app_id=$(sed -n 's/^set(PIXTALLO_APP_ID \(.*\))$/\1/p' CMakeLists.txt)

fail() {
    echo "check-package: $*" >&2
    exit 1
}

if [ -f "$build/CMakeCache.txt" ]; then
    echo "== packaging the build in $build"
else
    echo "== building the package in $build"
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPIXTALLO_BUILD_TESTS=OFF
fi
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/pixtallo_*.deb
cmake --build "$build" --target package
set -- "$build"/pixtallo_*_amd64.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one pixtallo_<version>_amd64.deb in $build"
deb=$(realpath "$1")
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "pixtallo_${version}_amd64.deb" ] || fail "unexpected name $deb"

echo "== lintian"
lintian --fail-on error "$deb"

echo "== installing $deb"
apt_get install -y "$deb"
files=$(mktemp)
trap 'rm -f "$files"' EXIT
dpkg -L pixtallo > "$files"

echo "== running the installed programs"
[ "$(command -v pixtallo-quote)" = /usr/bin/pixtallo-quote ] || fail "pixtallo-quote is not in /usr/bin"
[ "$(command -v pixtallo)" = /usr/bin/pixtallo ] || fail "pixtallo is not in /usr/bin"
[ "$(pixtallo-quote --version)" = "pixtallo-quote $version" ] || fail "--version is not $version"
pixtallo-quote --preset P10-4090 --width 5.2 --height 2.1 --card 1500 --module-price 95 \
    --psu-price 75 --frame-price 30 --other 500 --price 2800 | grep -F 31449.6 \
    || fail "the worked example's total 31449.6 is missing"
dpkg-deb -f "$deb" Recommends | grep -qF 'chromium | google-chrome-stable | microsoft-edge-stable' \
    || fail "the package does not recommend a Chromium-family browser"
printed=$(mktemp -d)
trap 'rm -rf "$files" "$printed"' EXIT
for format in pdf png; do
    pixtallo-quote --preset P10-4090 --width 5.2 --height 2.1 --price 2800 --quiet \
        --format "$format" --output "$printed/报价单.$format" \
        || fail "the installed pixtallo-quote made no $format"
done
pdfinfo "$printed/报价单.pdf" | grep -Eq '^Pages: +1$' || fail "the PDF is not one page"
pdfinfo "$printed/报价单.pdf" | grep -Eq '^Page size: +59[45](\.[0-9]*)? x 84[12](\.[0-9]*)? pts' \
    || fail "the PDF is not A4"
[ "$(head -c 8 "$printed/报价单.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] \
    || fail "the picture is not a PNG"
start_xvfb
trap 'stop_xvfb; rm -rf "$files" "$printed"' EXIT
"$build/bin/pixtallo-wait-for-map" pixtallo || fail "the installed pixtallo showed no window"
stop_xvfb

echo "== checking the installed files"
for size in 16 24 32 48 64 128 256; do
    grep -qx "/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" "$files" \
        || fail "no ${size} px icon"
done
for path in /usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    /usr/share/man/man1/pixtallo.1.gz /usr/share/man/man1/pixtallo-quote.1.gz \
    /usr/share/doc/pixtallo/copyright /usr/share/doc/pixtallo/LICENSE \
    /usr/share/doc/pixtallo/README.md; do
    grep -qx "$path" "$files" || fail "the package lacks $path"
done
desktop-file-validate "/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml"

echo "== removing the package"
apt_get remove --purge -y pixtallo
# Shared directories such as /usr/bin stay; anything else the package listed must be gone.
left=$(while read -r path; do
    if [ -e "$path" ] && { [ ! -d "$path" ] || [ "${path#*pixtallo}" != "$path" ]; }; then
        echo "$path"
    fi
done < "$files")
[ -z "$left" ] || fail "left behind after removal: $left"
echo "check-package: pixtallo $version built, installed, ran, validated and removed cleanly"
