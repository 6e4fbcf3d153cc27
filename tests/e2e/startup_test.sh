#!/usr/bin/env bash
# The built program opens a real window under Xvfb with a 537 x 359 pixel
# client area, object 0 in its colour at the top right, and closes cleanly
# when asked to as a window manager would.
# Usage: startup_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
kovelta=$1
wmclose=$2
own_work_folder

"$kovelta" &
pid=$!
win=$(wait_for_window '^Kovelta$') || fail "no window appeared"
window_geometry "$win"
[[ $WIDTH -eq 537 ]] || fail "window width $WIDTH, expected 537"

top=$(client_top "$X" "$Y" "$work/screen.png") || fail "object 0's colour never appeared"
client_height=$((Y + HEIGHT - top))
[[ $client_height -eq 359 ]] || fail "client area height $client_height, expected 359"
# Object 5 (left 4365 twips = 291 px) in its own colour.
[[ $(pixel $((X + 291 + 20)) $((top + 12)) "$work/screen.png") == "128,64,64" ]] ||
    fail "object 5's colour not where expected"

"$wmclose" "$win"
status=0
wait_for_exit "$pid" || status=$?
[[ $status -eq 0 ]] || fail "exit status $status after closing"
echo "startup: client area 537x359, objects in place, closed cleanly"
