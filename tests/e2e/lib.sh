# Helpers for the end-to-end tests: each runs inside its own Xvfb server,
# with no window manager or, when KOVELTA_E2E_WM=openbox, under an openbox of
# its own, as on a real desktop where the window gets a frame and a title bar.

# --- Clean-up. A script names each thing to undo with on_exit as soon as it
# has made it; at exit, however the script ends (an error under set -e, a
# failed check, a signal), every step runs, the last named first, and a step
# that fails (a process that has ended already) does not stop the others.
exit_steps=()
on_exit() {
    exit_steps+=("$1")
}
run_exit_steps() {
    local status=$? i
    set +e
    # The steps may look at how the script ended.
    exit_status=$status
    trap - EXIT
    for ((i = ${#exit_steps[@]} - 1; i >= 0; i--)); do
        eval "${exit_steps[i]}"
    done
    exit "$status"
}
trap run_exit_steps EXIT
trap 'exit 143' TERM INT HUP

# stop_process PID: ends the process if it still runs and waits for it, for
# up to 5 s before killing it outright.
stop_process() {
    [[ -n $1 ]] || return 0
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    return 0
}

# in_own_xvfb SCRIPT ARGS...: run the calling script again under a fresh
# Xvfb server, unless it already runs under one; then start the window
# manager KOVELTA_E2E_WM asks for.
in_own_xvfb() {
    if [[ -z "${DISPLAY_READY:-}" ]]; then
        # xvfb-run -a takes the first free display from the one given, and
        # two tests started at once can both pick it: each starts its search
        # at a random place.
        exec env DISPLAY_READY=1 xvfb-run -a -n $((1000 + RANDOM % 5000)) \
            -s "-screen 0 1024x768x24" bash "$@"
    fi
    # A program the test stops with its layout unsaved leaves a recovery
    # file: it goes to a folder of the test's own, never the user's, and is
    # never offered to another test's program.
    XDG_STATE_HOME=$(mktemp -d)
    export XDG_STATE_HOME
    on_exit 'rm -rf "$XDG_STATE_HOME"'
    case "${KOVELTA_E2E_WM:-}" in
        "") ;;
        openbox) start_openbox ;;
        *) fail "unknown window manager KOVELTA_E2E_WM=$KOVELTA_E2E_WM" ;;
    esac
}

# start_openbox: a private openbox on this display, its settings and cache
# in a folder of its own; returns once it manages the screen. The server may
# still be refusing connections for a moment after xvfb-run has started the
# script, and openbox then gives up at once: it is started again.
start_openbox() {
    wm_home=$(mktemp -d)
    wm_pid=""
    on_exit 'stop_process "$wm_pid"; rm -rf "$wm_home"'
    for _ in $(seq 5); do
        XDG_CONFIG_HOME="$wm_home/config" XDG_CACHE_HOME="$wm_home/cache" \
            XDG_DATA_HOME="$wm_home/data" openbox --sm-disable >"$wm_home/log" 2>&1 &
        wm_pid=$!
        for _ in $(seq 100); do
            wmctrl -m >/dev/null 2>&1 && return 0
            kill -0 "$wm_pid" 2>/dev/null || break
            sleep 0.1
        done
        wait "$wm_pid" 2>/dev/null || true
        wm_pid=""
        sleep 0.2
    done
    fail "openbox did not start: $(cat "$wm_home/log")"
}

# pixel X Y FILE: prints the pixel's colour as "R,G,B" (0 to 255 each).
# (ImageMagick's text listing names some colours, "black" or "grey70", rather
# than giving their numbers, so the numbers are asked for directly.)
pixel() {
    convert "$3" -crop "1x1+$1+$2" +repage -format \
        '%[fx:round(255*r)],%[fx:round(255*g)],%[fx:round(255*b)]' info:
}

# window_geometry WINDOW: sets X, Y, WIDTH and HEIGHT to the window's place on
# the screen and its size, without any frame a window manager draws around
# it. (xdotool's own answer counts a frame's offset twice.)
window_geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    WIDTH=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    HEIGHT=$(awk '/^ *Height:/ {print $2}' <<<"$info")
}

# settled_geometry: window_geometry of the window $win, once two readings 0.2 s apart agree
# (a window manager may still be placing or sizing the window).
settled_geometry() {
    local before=""
    for _ in $(seq 50); do
        window_geometry "$win"
        [[ "$X $Y $WIDTH $HEIGHT" == "$before" ]] && return 0
        before="$X $Y $WIDTH $HEIGHT"
        sleep 0.2
    done
    fail "the window never settled: $before"
}

# wait_for_window NAME: prints the id of the first visible window so named.
# A busy machine (the whole suite at once) can take long to start a program.
wait_for_window() {
    timeout 45 xdotool search --sync --onlyvisible --name "$1" | head -n 1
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

# menu_choose X Y TOP WORKDIR N: the menu's Nth item, as a user reaches it: a
# click on the menu's title and, once the menu shows, the keyboard. X and Y
# are the window's position, TOP the screen y of its client area. (WORKDIR is
# no longer needed; the scripts still pass it.)
menu_choose() {
    local x=$1 y=$2 top=$3 shown
    shown=$(top_level_windows)
    for _ in 1 2; do
        xdotool mousemove $((x + 20)) $((y + (top - y) / 2)) click 1
        # The menu opens as a window of its own, directly on the screen.
        for _ in $(seq 50); do
            if [[ -n $(comm -13 <(echo "$shown") <(top_level_windows)) ]]; then
                for _ in $(seq "$5"); do xdotool key Down; done
                xdotool key Return
                return 0
            fi
            sleep 0.1
        done
    done
    fail "the menu did not open"
}

# top_level_windows: the ids of the windows shown directly on the screen
# (a window manager's frames, menus), sorted.
top_level_windows() {
    xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null | sort
}

# menu_save_as X Y TOP WORKDIR: Menu > Save as (the third item).
menu_save_as() {
    menu_choose "$1" "$2" "$3" "$4" 3
}

# own_program_folder KOVELTA: makes $work, a temporary folder holding a copy
# of the program (which saves next to itself), and sets $pid empty; when the
# script ends, the process in $pid, once set, is stopped and $work removed.
own_program_folder() {
    own_work_folder
    cp "$1" "$work/kovelta"
}

# own_work_folder: makes $work, a temporary folder, and sets $pid empty; when
# the script ends, the process in $pid, once set, is stopped and $work removed.
own_work_folder() {
    work=$(mktemp -d)
    pid=""
    on_exit 'stop_process "$pid"; rm -rf "$work"'
}

# wait_for_file FILE: returns once FILE is there and not empty, or fails
# (returns 1) after 20 s: a save waits for the disk, which a busy machine can
# make slow.
wait_for_file() {
    for _ in $(seq 200); do
        [[ -s $1 ]] && return 0
        sleep 0.1
    done
    return 1
}

# wait_for_room_file FOLDER: sets saved to the first non-empty file named
# after a room (Room*.txt, the default room's random name) that appears in
# FOLDER within 5 s; fails the test when none does.
wait_for_room_file() {
    saved=""
    for _ in $(seq 50); do
        saved=$(find "$1" -maxdepth 1 -name 'Room*.txt' | head -n 1)
        [[ -n $saved && -s $saved ]] && return 0
        sleep 0.1
    done
    fail "Save as wrote no file named after the room"
}

# drag_object_0 X TOP: a real drag of object 0 (which spans x 496..536 and y
# 0..24 of the client area at start) from near its middle, 200 px left and
# 150 px down in steps; then the pointer goes out of the way. X is the
# window's left edge, TOP the screen y of its client area.
drag_object_0() {
    local grab_x=$(($1 + 516)) grab_y=$(($2 + 12)) step
    xdotool mousemove "$grab_x" "$grab_y"
    xdotool mousemove "$((grab_x - 1))" "$grab_y"
    xdotool mousedown 1
    for step in $(seq 1 10); do
        xdotool mousemove "$((grab_x - 1 - 20 * step))" "$((grab_y + 15 * step))"
    done
    xdotool mouseup 1
    xdotool mousemove 5 "$(($2 + 300))"
}
