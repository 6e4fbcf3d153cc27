# Helpers for the end-to-end tests: each runs inside its own Xvfb server.

# in_own_xvfb SCRIPT ARGS...: run the calling script again under a fresh
# Xvfb server, unless it already runs under one.
in_own_xvfb() {
    if [[ -z "${DISPLAY_READY:-}" ]]; then
        exec env DISPLAY_READY=1 xvfb-run -a -s "-screen 0 1024x768x24" bash "$@"
    fi
}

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

# client_top WINDOW_X WINDOW_Y SCREENSHOT_FILE: prints the screen y of the
# client area's top edge, found as the first row of object 0's colour (inside
# its 2-pixel border) down the column through it, at 516 px in the window.
# Takes fresh screenshots until the window has painted, for up to 5 s.
client_top() {
    local column=$(($1 + 516)) row
    for _ in $(seq 50); do
        import -window root "$3"
        row=$(convert "$3" -crop "1x80+$column+$2" -depth 8 txt:- | tail -n +2 |
            grep -n -m 1 'srgb(255,224,192)' | cut -d: -f1 || true)
        if [[ -n $row ]]; then
            echo $(($2 + row - 1 - 2))
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# menu_save_as X Y TOP WORKDIR: Menu > Save as, as a user reaches it: a click
# on the menu's title and, once the menu shows, the keyboard. X and Y are the
# window's position, TOP the screen y of its client area.
menu_save_as() {
    local x=$1 y=$2 top=$3 shot=$4/menu.png closed
    closed=$(import -window root -crop "120x80+$x+$top" "$shot" && md5sum <"$shot")
    xdotool mousemove $((x + 20)) $((y + (top - y) / 2)) click 1
    for _ in $(seq 50); do
        [[ $(import -window root -crop "120x80+$x+$top" "$shot" && md5sum <"$shot") != "$closed" ]] &&
            break
        sleep 0.1
    done
    xdotool key Down Down Down Return
}

# own_program_folder KOVELTA: makes $work, a temporary folder holding a copy
# of the program (which saves next to itself), and sets $pid empty; when the
# script ends, the process in $pid, once set, is killed and $work removed.
own_program_folder() {
    work=$(mktemp -d)
    pid=""
    # A process that has ended already cannot be killed: that is no failure.
    trap 'if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
    cp "$1" "$work/kovelta"
}
