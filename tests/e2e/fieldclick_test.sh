#!/usr/bin/env bash
# Real clicks with xdotool into the data panel's size fields: every click
# that brings the focus into a field leaves its whole text selected, so what
# is typed next replaces it, the second and third click as much as the first;
# a click into the field that already has the focus places the caret. Alt
# with a letter or digit types nothing, while a key shifted to its third
# level (AltGr) still types. Save as from the real menu then shows what the
# fields hold.
# Usage: fieldclick_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
own_program_folder "$1"
wmclose=$2

"$work/kovelta" &
pid=$!
win=$(wait_for_window '^Kovelta$') || fail "no window appeared"
window_geometry "$win"
top=$(client_top "$X" "$Y" "$work/screen.png") || fail "object 0's colour never appeared"

# The data panel (2535 x 3975 twips) keeps 100 twips from the client area's
# lower right corner; object i's width field is centred at (1327, 735 + 240 i)
# twips in it, its name field at (607, ...) and its height field at (1807,
# ...). 15 twips are a pixel.
frame_left=$((X + WIDTH - (2535 + 100) / 15))
frame_top=$((Y + HEIGHT - (3975 + 100) / 15))
name_x=$((frame_left + 607 / 15)) width_x=$((frame_left + 1327 / 15)) height_x=$((frame_left + 1807 / 15))
row_y() { echo $((frame_top + (735 + 240 * $1) / 15)); }

xdotool mousemove "$width_x" "$(row_y 0)" click 1
xdotool type 1
xdotool mousemove "$width_x" "$(row_y 2)" click 1
xdotool type 700
xdotool mousemove "$height_x" "$(row_y 4)" click 1
xdotool type 800
# Into the focused field again, just inside its left edge: before the "8".
xdotool mousemove "$((frame_left + 1560 / 15 + 3))" "$(row_y 4)" click 1
xdotool type 9
# Object 0's name: Alt+M, Alt+Shift+M, Alt+5 and Ctrl+Alt+M type nothing.
# This X server's keyboard has no characters on the third level, so AltGr
# (ISO_Level3_Shift) with Q types the plain "q": what matters is that a key
# with AltGr held still types.
xdotool mousemove "$name_x" "$(row_y 0)" click 1
xdotool key End alt+m alt+shift+m alt+5 ctrl+alt+m ISO_Level3_Shift+q
xdotool type X

menu_save_as "$X" "$Y" "$top" "$work"
wait_for_room_file "$work"

# Line 4 + i holds object i: "name",left,top,"width","height",...
name() { sed -n "$((4 + $1))p" "$saved" | cut -d, -f1 | tr -d '"'; }
size() { sed -n "$((4 + $1))p" "$saved" | cut -d, -f4,5 | tr -d '"'; }
[[ $(size 0) == "1,375" ]] || fail "first click: object 1 is $(size 0), not 1,375"
[[ $(size 2) == "700,375" ]] || fail "second click: object 3 is $(size 2), not 700,375"
[[ $(size 4) == "615,9800" ]] ||
    fail "third click, then a click in the same field: object 5 is $(size 4), not 615,9800"
[[ $(name 0) == "ObjectqX" ]] || fail "Alt and AltGr keys: object 1 is named $(name 0), not ObjectqX"

"$wmclose" "$win"
status=0
wait_for_exit "$pid" || status=$?
[[ $status -eq 0 ]] || fail "exit status $status after closing a saved layout"
echo "field clicks: each click into a field selected its text, a second click placed the caret;" \
    "Alt keys typed nothing, AltGr typed"
