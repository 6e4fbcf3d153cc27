#!/usr/bin/env bash
# Ctrl+Z and Ctrl+Shift+Z in the real window: a real drag of object 0 undone
# saves the default layout's file again, and redone saves the moved object.
# CTest runs it on the bare X server and again under openbox
# (KOVELTA_E2E_WM), which gives the focus as a desktop's window manager does.
# Usage: undo_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
own_program_folder "$1"
wmclose=$2

# save_as COPY: Menu > Save as, then the room's file copied to COPY.
save_as() {
    rm -f "$work"/Room*.txt
    menu_save_as "$X" "$Y" "$top" "$work"
    wait_for_room_file "$work"
    cp "$saved" "$1"
}

where="${KOVELTA_E2E_WM:-no window manager}"

"$work/kovelta" &
pid=$!
win=$(wait_for_window '^Kovelta$') || fail "$where: no window appeared"
window_geometry "$win"
top=$(client_top "$X" "$Y" "$work/screen.png") || fail "$where: object 0 never appeared"

save_as "$work/default.txt"
# Object 0 (x 496..536, y 0..24 of the client area) is dropped 200 px left
# and 150 px down (3000 and 2250 twips). The drag puts the focus into its
# name field, so the keys after it are pressed inside a text field.
drag_object_0 "$X" "$top"
xdotool key ctrl+z
save_as "$work/undone.txt"
cmp -s "$work/default.txt" "$work/undone.txt" ||
    fail "$where: after Ctrl+Z the file is not the default layout's:" \
        "$(diff "$work/default.txt" "$work/undone.txt" | head)"

xdotool key ctrl+shift+z
save_as "$work/redone.txt"
diff <(sed 4d "$work/default.txt") <(sed 4d "$work/redone.txt") >/dev/null ||
    fail "$where: Ctrl+Shift+Z changed more than object 0"
line=$(sed -n 4p "$work/redone.txt" | tr -d '\r')
[[ $line == '"Object",4440,2250,"615","375",1,"B",12640511' ]] ||
    fail "$where: after Ctrl+Shift+Z object 0 is not the moved one: $line"

"$wmclose" "$win"
status=0
wait_for_exit "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || fail "$where: exit status $status after closing a saved layout"
echo "undo, $where: Ctrl+Z saved the default layout again, Ctrl+Shift+Z the moved object"
