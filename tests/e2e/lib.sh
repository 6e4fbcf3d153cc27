# Helpers for the end-to-end tests: each runs inside its own Xvfb server.

# pixel X Y FILE: prints the pixel's colour as "R,G,B" (0 to 255 each).
# (ImageMagick's text listing names some colours, "black" or "grey70", rather
# than giving their numbers, so the numbers are asked for directly.)
pixel() {
    convert "$3" -crop "1x1+$1+$2" +repage -format \
        '%[fx:round(255*r)],%[fx:round(255*g)],%[fx:round(255*b)]' info:
}

# wait_for_window NAME: prints the id of the first visible window so named.
wait_for_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

# wait_for_exit PID: waits up to 10 s; returns the process's exit status.
wait_for_exit() {
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$1" 2>/dev/null; then
        echo "process $1 did not exit" >&2
        kill "$1"
        return 124
    fi
    wait "$1"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
