#!/usr/bin/env bash
# Every key the program adds to the data panel, from the real keyboard: the
# moves (Alt+arrows; Alt+J, L, I, K for ten steps), the walls (Alt+Home,
# End, Page Up, Page Down), centring (Alt+C, Alt+M), turning in place
# (Alt+T), rotating (Alt+R), the shape (Alt+E), hiding (Alt+V), the copy
# (Alt+D), undo and redo (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z) and the room window
# (F4, closed with Escape); then the Printmode question, after which Ctrl+Z
# still takes it back. Each step is read back from a file saved from the
# menu. CTest runs it on the bare X server, where Alt+Shift with an arrow is
# tried too, and under openbox with its default key bindings
# (/etc/xdg/openbox/rc.xml; openbox keeps Alt+Shift with an arrow for moving
# the window to another desktop).
# Usage: everykey_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
own_program_folder "$1"
wmclose=$2
where=${KOVELTA_E2E_WM:-bare X server}

"$work/kovelta" &
pid=$!
win=$(wait_for_window '^Kovelta$') || fail "no window appeared"
window_geometry "$win"
top=$(client_top "$X" "$Y" "$work/screen.png") || fail "object 0's colour never appeared"

# Object i's name field is centred at (607, 735 + 240 i) twips in the data
# panel, which starts at (5420, 1310) in the client area (keyboard_test.sh).
frame_left=$((X + 5420 / 15))
frame_top=$((top + 1310 / 15))
click_name_field() {
    xdotool mousemove "$((frame_left + 607 / 15))" "$((frame_top + (735 + 240 * $1) / 15))" click 1
}

# save_and_read N: Menu > Save as, then $line holds object N's line (4 + N).
save_and_read() {
    rm -f "$work"/Room*.txt
    menu_save_as "$X" "$Y" "$top" "$work"
    wait_for_room_file "$work"
    line=$(sed -n "$((4 + $1))p" "$saved" | tr -d '\r')
}

expect_object() {
    save_and_read "$1"
    [[ $line == "$2" ]] || fail "$where: after $3 object $1 is $line, not $2"
}

# Object 2 (object 3 to the user) starts at (6210, 0), 615 by 375; the room
# at (15, 15), 3000 by 2000, its clear space 30 to 3015 and 30 to 2015.
click_name_field 2
xdotool key alt+Home alt+Prior
xdotool key alt+l alt+l alt+k alt+j alt+i
xdotool key alt+Right alt+Right alt+Left alt+Down alt+Down alt+Up
expect_object 2 '"Object",195,45,"615","375",1,"B",33023' \
    "Alt+Home, Alt+Page Up, Alt+L L K J I and the Alt+arrows"

click_name_field 2
xdotool key alt+End alt+Next
expect_object 2 '"Object",2400,1640,"615","375",1,"B",33023' "Alt+End and Alt+Page Down"

click_name_field 2
xdotool key alt+c alt+m
expect_object 2 '"Object",1215,835,"615","375",1,"B",33023' "Alt+C and Alt+M"

click_name_field 2
xdotool key alt+t
expect_object 2 '"Object",1335,715,"375","615",1,"B",33023' "Alt+T"

click_name_field 2
xdotool key alt+r alt+e
expect_object 2 '"Object",1335,715,"615","375",1,"C",33023' "Alt+R and Alt+E"

# Undo the shape and the rotation, redo the rotation, each with its key.
click_name_field 2
xdotool key ctrl+z ctrl+z ctrl+y
expect_object 2 '"Object",1335,715,"615","375",1,"B",33023' "Ctrl+Z, Ctrl+Z, Ctrl+Y"
click_name_field 2
xdotool key ctrl+shift+z
expect_object 2 '"Object",1335,715,"615","375",1,"C",33023' "Ctrl+Shift+Z"

# Object 3 hidden with Alt+V, then object 2 copied into it with Alt+D: just
# right of it, an ellipse of its size, in object 3's own colour.
save_and_read 3
colour3=${line##*,}
click_name_field 3
xdotool key alt+v
click_name_field 2
xdotool key alt+d
expect_object 3 "\"Object\",1950,715,\"615\",\"375\",1,\"C\",$colour3" "Alt+V on object 3, Alt+D on object 2"

# The copy holds the focus; Alt+Shift with an arrow moves it ten steps where
# no window manager takes the key.
if [[ -z ${KOVELTA_E2E_WM:-} ]]; then
    xdotool key alt+shift+Right
    expect_object 3 "\"Object\",2100,715,\"615\",\"375\",1,\"C\",$colour3" "Alt+Shift+Right"
fi

# F4 opens the room window, Escape closes it.
xdotool key F4
room_window=""
for _ in $(seq 50); do
    room_window=$(xdotool search --onlyvisible --name '^Kovelta: ' 2>/dev/null | head -n 1 || true)
    [[ -n $room_window ]] && break
    sleep 0.1
done
[[ -n $room_window ]] || fail "$where: F4 opened no room window"
xdotool key Escape
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Kovelta: ' >/dev/null 2>&1 || break
    sleep 0.1
done
! xdotool search --onlyvisible --name '^Kovelta: ' >/dev/null 2>&1 ||
    fail "$where: Escape left the room window open"

# Printmode, answered Yes with Return, hides the data panel and with it the
# focused field; Ctrl+Z then takes it back.
save_and_read 0
before=$(cat "$saved")
menu_choose "$X" "$Y" "$top" "$work" 11
question=""
for _ in $(seq 50); do
    question=$(xdotool search --onlyvisible --name '^注意' 2>/dev/null | head -n 1 || true)
    [[ -n $question ]] && break
    sleep 0.1
done
[[ -n $question ]] || fail "$where: Printmode asked nothing"
xdotool key Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^注意' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool key ctrl+z
# Once Printmode has been used, Save as asks first; Return answers Yes.
rm -f "$work"/Room*.txt
shown=$(top_level_windows)
menu_save_as "$X" "$Y" "$top" "$work"
for _ in $(seq 50); do
    [[ $(comm -13 <(echo "$shown") <(top_level_windows) | wc -l) -ge 2 ]] && break
    sleep 0.1
done
xdotool key Return
wait_for_room_file "$work"
[[ $(cat "$saved") == "$before" ]] ||
    fail "$where: Ctrl+Z after the Printmode question did not take it back:" \
        "$(diff <(echo "$before") "$saved" | head)"

"$wmclose" "$win"
status=0
wait_for_exit "$pid" || status=$?
[[ $status -eq 0 ]] || fail "exit status $status after closing a saved layout"
pid=""
echo "every key, $where: each moved, placed, turned, copied, undid or opened what it should"
