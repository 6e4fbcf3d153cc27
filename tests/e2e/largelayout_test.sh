#!/usr/bin/env bash
# A layout whose window is larger than the screen opens in a window that fits
# on the screen with its frame: under a window manager
# (KOVELTA_E2E_WM=openbox) the frame's borders and title bar are taken off
# the window's own size, so that neither the window nor its frame reaches
# past the screen's 1024 x 768 pixels.
# Usage: largelayout_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
kovelta=$1
wmclose=$2
own_work_folder

# The furnished layout, asking on its line 2 for a 1600 x 1200 pixel window
# (15 twips a pixel).
layouts="$(dirname "$0")/../data/layouts"
sed '2s/^[0-9]*,[0-9]*/24000,18000/' "$layouts/furnished-2.0.txt" >"$work/large.txt"
[[ $(sed -n 2p "$work/large.txt" | tr -d '\r') == "24000,18000" ]] ||
    fail "the layout's line 2 was not rewritten: $(sed -n 2p "$work/large.txt")"

"$kovelta" "$work/large.txt" &
pid=$!
win=$(wait_for_window '^Kovelta$') || fail "no window appeared"
settled_geometry
# The frame's borders as the window manager gives them (left, right, top,
# bottom); none without one.
read -r left right top bottom < <(xprop -id "$win" _NET_FRAME_EXTENTS |
    sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)$/\1 \2 \3 \4/p'; echo 0 0 0 0)
if [[ -n ${KOVELTA_E2E_WM:-} ]]; then
    [[ $((left + right + top + bottom)) -gt 0 ]] || fail "the window manager gave the window no frame"
fi
outer_width=$((WIDTH + left + right))
outer_height=$((HEIGHT + top + bottom))
echo "window ${WIDTH}x$HEIGHT, frame $left,$right,$top,$bottom: outer ${outer_width}x$outer_height"
[[ $outer_width -le 1024 && $outer_height -le 768 ]] ||
    fail "the window with its frame is ${outer_width}x$outer_height, larger than the 1024x768 screen"
# It still takes all the screen there is for it.
[[ $outer_width -eq 1024 && $outer_height -eq 768 ]] ||
    fail "the window with its frame is ${outer_width}x$outer_height, not the whole 1024x768 screen"

"$wmclose" "$win"
status=0
wait_for_exit "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || fail "exit status $status after closing"
echo "largelayout: a 1600x1200 layout opens as ${outer_width}x$outer_height with its frame"
