#!/usr/bin/env bash
# The layout arranged from the real keyboard: a click into object 3's name
# field, then Alt+Right ten times and Alt+Down five times move it by 150 and
# 75 twips, Alt+R rotates it and Alt+E makes it an ellipse; Save as from the
# menu shows the moved, rotated ellipse in the file, and the name typed
# nothing. CTest runs it on the bare X server and again under openbox
# (KOVELTA_E2E_WM), which decorates the window and hands out the focus.
# Usage: keyboard_test.sh KOVELTA WMCLOSE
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

# The data panel (2535 x 3975 twips) keeps 100 twips from the lower right
# corner of the client area (8055 x 5385 twips at start), so it starts at
# (5420, 1310); object i's name field is centred at (607, 735 + 240 i) twips
# in it. 15 twips are a pixel. The client area's top comes from the screen,
# as a window manager's frame shifts what xdotool reports.
frame_left=$((X + 5420 / 15))
frame_top=$((top + 1310 / 15))
xdotool mousemove "$((frame_left + 607 / 15))" "$((frame_top + (735 + 240 * 2) / 15))" click 1
for _ in $(seq 10); do xdotool key alt+Right; done
for _ in $(seq 5); do xdotool key alt+Down; done
xdotool key alt+r alt+e

# Menu > Save as from the keyboard too: Alt alone selects the menu bar, Down
# opens the menu at New, and once it shows, Save as is two items further.
shot=$work/menu.png
closed=$(import -window root -crop "120x80+$X+$top" "$shot" && md5sum <"$shot")
xdotool key alt Down
for _ in $(seq 50); do
    [[ $(import -window root -crop "120x80+$X+$top" "$shot" && md5sum <"$shot") != "$closed" ]] &&
        break
    sleep 0.1
done
xdotool key Down Down Return
wait_for_room_file "$work"

# Line 4 + i holds object i: "name",left,top,"width","height",shown,"shape",colour.
# Object 3 started at (6210, 0), 615 wide and 375 deep, a box.
object3=$(sed -n 6p "$saved" | tr -d '\r')
[[ $object3 == '"Object",6360,75,"375","615",1,"C",33023' ]] ||
    fail "$where: object 3 after the keys: $object3"
# Nothing else moved.
[[ $(sed -n 5p "$saved" | cut -d, -f2,3) == "6825,0" ]] || fail "object 2 moved: $(sed -n 5p "$saved")"

"$wmclose" "$win"
status=0
wait_for_exit "$pid" || status=$?
[[ $status -eq 0 ]] || fail "exit status $status after closing a saved layout"
pid=""
echo "keyboard: Alt+arrows moved object 3 to (6360, 75), Alt+R rotated it, Alt+E made it an ellipse"
