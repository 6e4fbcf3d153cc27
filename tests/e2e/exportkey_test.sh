#!/usr/bin/env bash
# Ctrl+E in the real window, pressed in a text field (which on X11 would
# take Ctrl+E as the end of its line): Qt's save dialog opens on the room's
# name with .pdf, and the name typed there with .svg writes an SVG of the
# plan. CTest runs it on the bare X server and again under openbox.
# Usage: exportkey_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
own_program_folder "$1"
where="${KOVELTA_E2E_WM:-no window manager}"

"$work/kovelta" &
pid=$!
win=$(wait_for_window '^Kovelta$') || fail "$where: no window appeared"
window_geometry "$win"
top=$(client_top "$X" "$Y" "$work/screen.png") || fail "$where: object 0 never appeared"
before=$(top_level_windows)

# The drag puts the focus into object 0's name field.
drag_object_0 "$X" "$top"
xdotool key ctrl+e
dialog=""
for _ in $(seq 100); do
    dialog=$(comm -13 <(echo "$before") <(top_level_windows) | head -n 1)
    [[ -n $dialog ]] && break
    sleep 0.1
done
[[ -n $dialog ]] || fail "$where: Ctrl+E opened no dialog"
# The file name field has the focus, holding the room's name with .pdf.
xdotool key --window "$dialog" ctrl+a
xdotool type --delay 20 "$work/plan.svg"
xdotool key Return
wait_for_file "$work/plan.svg" || fail "$where: no plan.svg written"
xmllint --noout "$work/plan.svg" || fail "$where: plan.svg is not well-formed"
grep -q '<svg' "$work/plan.svg" || fail "$where: plan.svg is no SVG"
echo PASS
