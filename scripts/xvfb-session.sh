# Sourced by the scripts: starts a virtual X server of our own when there is no display, and stops it on exit.
start_virtual_display() {
    if [ -n "${DISPLAY:-}" ]; then
        return
    fi
    local number=90
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$((number + 1))
    done
    Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    ELVARN_XVFB_PID=$!
    export DISPLAY=":$number"
    for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    trap 'stop_virtual_display' EXIT
}

stop_virtual_display() {
    if [ -n "${ELVARN_XVFB_PID:-}" ]; then
        WINEPREFIX=${WINEPREFIX:-} wineserver -k >/dev/null 2>&1 || true
        kill "$ELVARN_XVFB_PID" 2>/dev/null || true
    fi
}
