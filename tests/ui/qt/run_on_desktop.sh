#!/bin/sh
# Runs test functions of the Qt window test on a real X desktop: a virtual X server with the
# openbox window manager, the xcb platform. Usage: run_on_desktop.sh TEST_PROGRAM FUNCTION...
set -eu
program=$1
shift
. "$(dirname "$0")/../../../scripts/lib/xvfb.sh"
start_xvfb
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; stop_xvfb' EXIT
# The window manager is up once it has claimed the screen's manager selection.
waited=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if [ "$waited" -ge 100 ]; then
        echo "openbox did not start" >&2
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done
# Under the sanitizers, the xcb platform's own libraries are not held to our rules: its keyboard
# library (libxkbcommon-x11) hands strndup a buffer with no terminating zero, and D-Bus keeps
# memory to the end. Our code's leaks are checked by the offscreen run of the same test program.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0:detect_leaks=0"
fi
QT_QPA_PLATFORM=xcb "$program" "$@"
