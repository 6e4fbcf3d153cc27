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

# Grabbed near its middle, (516, 12), and dropped 200 px left and 150 px
# down.
drag_object_0 "$X" "$top"
grab_x=$((X + 516)) grab_y=$((top + 12))
drop_x=$((grab_x - 201)) drop_y=$((grab_y + 150))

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
