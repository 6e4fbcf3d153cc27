#!/usr/bin/env bash
# The real program started with a layout file on its command line shows it,
# and Save as from the real menu writes the same bytes back (line 2, the
# window's size on this screen, aside).
# Usage: saveload_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
own_program_folder "$1"
wmclose=$2

# Room 居間 with object 3 moved to (3000, 1500), object 1 an ellipse named
# ベッド, object 2 at a fractional place and hidden, object 4 greyed, and
# captions on.
layout="$work/layout.txt"
{
    printf '"2.0"\r\n8175,6090\r\n"居間",15,15,"3000","2000"\r\n'
    printf '"Object",7440,0,"615","375",1,"B",12640511\r\n'
    printf '"ベッド",6825,0,"615","375",1,"C",8438015\r\n'
    printf '"Object",770.25,0,"615","375",0,"B",33023\r\n'
    printf '"Object",3000,1500,"615","375",1,"B",16576\r\n'
    printf '"Object",4980,0,"615","375",2,"B",16512\r\n'
    printf '"Object",4365,0,"615","375",1,"B",4210816\r\n'
    for i in 6 7 8 9 10 11; do
        colours=(12648447 8454143 65535 49344 32896 16448)
        printf '"Object",%d,375,"615","375",1,"B",%d\r\n' $((8055 - (i - 5) * 615)) "${colours[i - 6]}"
    done
    printf '#TRUE#,#TRUE#,#TRUE#,#FALSE#,""\r\n'
} | iconv -f UTF-8 -t CP932 >"$layout"
saved="$work/$(printf '居間.txt')"

"$work/kovelta" "$layout" &
pid=$!
win=$(wait_for_window '^Kovelta$') || fail "no window appeared"
window_geometry "$win"
top=$(client_top "$X" "$Y" "$work/screen.png") || fail "object 0's colour never appeared"
# Object 3 (colour 192,64,0) at left 3000, top 1500 twips: 200, 100 pixels.
[[ $(pixel $((X + 200 + 20)) $((top + 100 + 12)) "$work/screen.png") == "192,64,0" ]] ||
    fail "object 3 is not where the file puts it"
# Object 2 is hidden: its place shows the window's background.
[[ $(pixel $((X + 51 + 20)) $((top + 12)) "$work/screen.png") != "255,128,0" ]] ||
    fail "hidden object 2 is shown"

menu_save_as "$X" "$Y" "$top" "$work"
wait_for_file "$saved" || fail "Save as wrote no file named after the room"
diff <(sed '2d' "$layout" | od -c) <(sed '2d' "$saved" | od -c) >"$work/diff.txt" ||
    fail "saved bytes differ from the loaded file: $(head -20 "$work/diff.txt")"
[[ $(sed -n 2p "$saved") =~ ^[0-9]+,[0-9]+$'\r'$ ]] || fail "line 2 is not the window's size"

"$wmclose" "$win"
status=0
wait_for_exit "$pid" || status=$?
[[ $status -eq 0 ]] || fail "exit status $status after closing a saved layout"
echo "save and load: the layout shown, and saved back byte for byte"
