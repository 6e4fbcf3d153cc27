#!/usr/bin/env bash
# A real pointer drag with xdotool moves object 0 in the real window by the
# distance the pointer moved.
# Usage: drag_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
kovelta=$1
own_work_folder

"$kovelta" &
pid=$!
win=$(wait_for_window '^Kovelta$') || fail "no window appeared"
window_geometry "$win"
top=$(client_top "$X" "$Y" "$work/before.png") || fail "object 0's colour never appeared"

# Object 0 spans x 496..536 and y 0..24 of the client area; grab it near its
# middle and move the pointer 200 px left and 150 px down, in steps.
grab_x=$((X + 516)) grab_y=$((top + 12))
xdotool mousemove "$grab_x" "$grab_y"
xdotool mousemove "$((grab_x - 1))" "$grab_y"
xdotool mousedown 1
for step in $(seq 1 10); do
    xdotool mousemove "$((grab_x - 1 - 20 * step))" "$((grab_y + 15 * step))"
done
xdotool mouseup 1
drop_x=$((grab_x - 201)) drop_y=$((grab_y + 150))
xdotool mousemove 5 "$((top + 300))"  # out of the way of the screenshot

# The panel's four corners (inside its border) now show its colour.
moved=""
for _ in $(seq 50); do
    import -window root "$work/after.png"
    left=$((X + 496 - 201 + 3)) right=$((X + 536 - 201 - 3))
    upper=$((top + 150 + 3)) lower=$((top + 24 + 150 - 3))
    if [[ $(pixel $left $upper "$work/after.png") == "255,224,192" &&
          $(pixel $right $lower "$work/after.png") == "255,224,192" ]]; then
        moved=yes
        break
    fi
    sleep 0.1
done
[[ -n $moved ]] || fail "object 0 is not 201 px left and 150 px below where it was"
[[ $(pixel "$grab_x" "$grab_y" "$work/after.png") != "255,224,192" ]] ||
    fail "object 0 still shows at its old place"
echo "drag: object 0 moved by the pointer's distance (to $drop_x,$drop_y)"
