# Sourced by the scripts that show a window without a desktop.
# start_xvfb: starts a virtual X server (1280x800, 24 bits) on the first free display, waits
# until it accepts clients and exports DISPLAY. It sets an EXIT trap that calls stop_xvfb; a
# script that sets its own EXIT trap afterwards calls stop_xvfb there.
start_xvfb() {
    xvfb_display_file=$(mktemp)
    # -displayfd picks a free display and writes its number once the server is ready.
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$xvfb_display_file" \
        >/dev/null 2>&1 &
    xvfb_pid=$!
    trap stop_xvfb EXIT
    trap 'exit 1' INT TERM
    waited=0
    while [ ! -s "$xvfb_display_file" ]; do
        if [ "$waited" -ge 200 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "Xvfb did not start" >&2
            exit 1
        fi
        sleep 0.05
        waited=$((waited + 1))
    done
    DISPLAY=:$(cat "$xvfb_display_file")
    export DISPLAY
}

stop_xvfb() {
    kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$xvfb_display_file"
}
