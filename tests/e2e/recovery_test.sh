#!/usr/bin/env bash
# Unsaved work outlives the program: changes made in the real window and then
# `kill -9` are offered back at the next start; Yes gives the layout back,
# modified, byte for byte as a Save as before the kill would have written it;
# No removes it, and the next start asks nothing. With two copies running
# and one killed, only the dead one's file is offered.
# Usage: recovery_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
own_program_folder "$1"
wmclose=$2
where="${KOVELTA_E2E_WM:-no window manager}"
# in_own_xvfb gave the test a state folder of its own.
state="$XDG_STATE_HOME/kovelta"

# The copies started besides $pid, stopped however the script ends.
others=()
on_exit 'for p in "${others[@]}"; do stop_process "$p"; done'

windows() { xdotool search --onlyvisible --name '^Kovelta$' 2>/dev/null | wc -l; }
# wait_for_windows N: until N windows named Kovelta show (main windows, and
# message boxes, which carry the program's name as their title).
wait_for_windows() {
    for _ in $(seq 150); do
        [[ $(windows) -eq $1 ]] && return 0
        sleep 0.1
    done
    return 1
}

# start: starts a copy (its process in $pid) and waits for its window, with
# the question when there are $1 windows then.
start() {
    "$work/kovelta" &
    pid=$!
    wait_for_windows "$1" || fail "$where: $1 windows expected, $(windows) shown"
}

# find_window: the window of $pid, its place in X and Y, and the screen y of
# its client area in top: found from object 0's colour, or, once object 0
# has been moved, from the menu bar's height found so before.
find_window() {
    win=$(timeout 45 xdotool search --all --sync --onlyvisible --pid "$pid" --name '^Kovelta$' |
        head -n 1) || fail "$where: no window of process $pid"
    window_geometry "$win"
    if [[ ${1:-} == moved ]]; then
        top=$((Y + menu_height))
        return 0
    fi
    top=$(client_top "$X" "$Y" "$work/screen.png") ||
        fail "$where: object 0 of process $pid never appeared (line ${BASH_LINENO[0]})"
    menu_height=$((top - Y))
}

# own_file: the recovery file of $pid (named after its process id), once it
# is there.
own_file() {
    local file
    for _ in $(seq 100); do
        file=$(find "$state" -maxdepth 1 -name "$pid-*.recovery" 2>/dev/null | head -n 1)
        [[ -n $file ]] && { echo "$file"; return 0; }
        sleep 0.1
    done
    return 1
}

# layout_of FILE: the layout a recovery file holds, after its header.
layout_of() { LC_ALL=C sed '1,/^$/d' "$1"; }

kill_now() {
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
}

recovery_count() { find "$state" -maxdepth 1 -name '*.recovery' 2>/dev/null | wc -l; }

# --- Changes, then kill -9: the next start asks, and Yes gives them back.
start 1
find_window
sleep 1
[[ $(windows) -eq 1 ]] || fail "$where: the first start asked something"
drag_object_0 "$X" "$top"
xdotool key alt+r  # the drag left the focus in object 0's name field: a rotation
first=$(own_file) || fail "$where: no recovery file after a drag"
for _ in $(seq 50); do
    layout_of "$first" | grep -q '"375","615"' && break
    sleep 0.1
done
layout_of "$first" | grep -q '"375","615"' || fail "$where: the rotation is not in the recovery file"
kill_now
layout_of "$first" >"$work/expected.txt"

start 2
xdotool key Return  # Yes, the default button
wait_for_windows 1 || fail "$where: the question did not close"
find_window moved
[[ ! -e $first ]] || fail "$where: the file taken back was left"
own_file >/dev/null || fail "$where: the layout taken back is not modified (no recovery file)"
"$wmclose" "$win"
wait_for_windows 2 || fail "$where: closing the layout taken back asked nothing"
xdotool key Escape  # Cancel
wait_for_windows 1 || fail "$where: the close question did not close"
menu_save_as "$X" "$Y" "$top" "$work"
wait_for_room_file "$work"
cmp -s "$saved" "$work/expected.txt" ||
    fail "$where: the layout taken back saves otherwise than before the kill:" \
        "$(diff <(iconv -f CP932 "$work/expected.txt") <(iconv -f CP932 "$saved") | head)"
for _ in $(seq 50); do
    [[ $(recovery_count) -eq 0 ]] && break
    sleep 0.1
done
[[ $(recovery_count) -eq 0 ]] || fail "$where: a recovery file is left after Save as"

# --- Killed again: No removes the file, and the next start asks nothing.
# Shift and a click on the background move the room's corner there.
xdotool mousemove $((X + 60)) $((top + 250)) keydown shift click 1 keyup shift
second=$(own_file) || fail "$where: no recovery file after moving the room's corner"
kill_now
start 2
xdotool key Escape  # No
wait_for_windows 1 || fail "$where: the question did not close"
[[ ! -e $second ]] || fail "$where: No left the recovery file"
find_window
"$wmclose" "$win"
wait_for_exit "$pid" || fail "$where: the unchanged window did not close at once"
pid=""
start 1
sleep 1.5
[[ $(windows) -eq 1 ]] || fail "$where: a start after No asked again"
find_window
"$wmclose" "$win"
wait_for_exit "$pid" || fail "$where: the window did not close"
pid=""

# --- Two copies, one killed: only its file is offered.
start 1
find_window
drag_object_0 "$X" "$top"
dead=$(own_file) || fail "$where: no recovery file of the first copy"
dead_pid=$pid
start 2
others+=("$pid")
# A window manager may place the second window partly off the screen.
win=$(timeout 45 xdotool search --all --sync --onlyvisible --pid "$pid" --name '^Kovelta$' | head -n 1)
window_geometry "$win"
if ((X + WIDTH > 1024 || Y + HEIGHT > 768)); then xdotool windowmove --sync "$win" 0 0; fi
find_window
drag_object_0 "$X" "$top"
alive=$(own_file) || fail "$where: no recovery file of the second copy"
sleep 0.5
alive_bytes=$(sha256sum <"$alive")
pid=$dead_pid
kill_now
start 3  # the living copy, the new one and its question
xdotool key Escape
wait_for_windows 2 || fail "$where: the question did not close"
sleep 1.5
[[ $(windows) -eq 2 ]] || fail "$where: the living copy's file was offered too"
[[ ! -e $dead ]] || fail "$where: the dead copy's file is left after No"
[[ -e $alive && $(sha256sum <"$alive") == "$alive_bytes" ]] ||
    fail "$where: the living copy's file was touched"
echo "recovery ($where): a killed copy's changes came back whole; No and a copy that runs are respected"
