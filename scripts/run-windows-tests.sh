#!/bin/sh
# Cross-builds the Windows programs (build-windows/bin/pixtallo.exe and pixtallo-quote.exe) and
# their zip with mingw-w64, checks the zip and the programs' version resources, and runs the test
# suite's Windows build under Wine, with Wine's null graphics driver (no X server needed), in a
# fresh Wine prefix under build-windows/, two programs at a time where they share no state of the
# prefix. PIXTALLO_WINDOWS_BUILD_DIR names another build directory. Installs what it needs.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/apt.sh
. scripts/lib/packages.sh
# shellcheck disable=SC2086 # the lists are words
apt_install $windows_packages

./scripts/build-windows.sh
./scripts/check-windows-package.sh

dir=${PIXTALLO_WINDOWS_BUILD_DIR:-build-windows}
export WINEPREFIX="$(pwd)/$dir/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot --init > /dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f > /dev/null 2>&1
wineserver -w
ctest --test-dir "$dir" --output-on-failure -j2
