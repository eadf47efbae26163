#!/bin/sh
# Remakes docs/window.png: the window under Xvfb with the worked example typed into its fields
# and 按钮1 clicked. The Qt window suite does the typing and clicking by control name and takes
# the picture, so the script never needs to know where a control sits.
# Needs Debian's xvfb and a build with the tests (the default).
# Usage: scripts/make-screenshot.sh [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
. scripts/lib/xvfb.sh
start_xvfb
mkdir -p docs
PIXTALLO_WINDOW_PICTURE="$(pwd)/docs/window.png" QT_QPA_PLATFORM=xcb \
    "$build/bin/pixtallo_qt_window_tests" picture_of_the_worked_example
echo "wrote docs/window.png"
