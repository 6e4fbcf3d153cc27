#!/usr/bin/env bash
# The real program saving into a folder on a full file system: a tmpfs of its
# own, in a mount namespace of its own, so nothing outside sees it. Save as
# and the close question's Yes must both say the save failed, leave the old
# file's bytes and keep the window open. Needs root for the mount, and a
# mount namespace of its own (which a chroot, say, cannot give): without
# either it skips (exit 77).
# Usage: fulldisk_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: mounting a tmpfs needs root"
    exit 77
fi
if [[ -z "${FULLDISK_NAMESPACE:-}" ]]; then
    if ! why=$(unshare --mount --propagation private true 2>&1); then
        echo "SKIP: no mount namespace of its own here: $why"
        exit 77
    fi
    exec env FULLDISK_NAMESPACE=1 unshare --mount --propagation private bash "$0" "$@"
fi
in_own_xvfb "$0" "$@"
work=$(mktemp -d)
full="$work/full"
pid=
on_exit 'stop_process "$pid"; umount -l "$full" 2>/dev/null; rm -rf "$work"'
mkdir "$full"
# Room for the program and a few blocks more, which the filler then takes.
size=$(($(stat -c %s "$1") / 1024 + 512))
mount -t tmpfs -o "size=${size}k" kovelta-full "$full"
cp "$1" "$full/kovelta"
wmclose=$2

# Room Probe, with object 3 at 200, 100 pixels in its own colour.
layout="$work/layout.txt"
{
    printf '"2.0"\r\n8175,6090\r\n"Probe",15,15,"3000","2000"\r\n'
    for i in 0 1 2; do printf '"Object",%d,0,"615","375",1,"B",12640511\r\n' $((7440 - i * 615)); done
    printf '"Object",3000,1500,"615","375",1,"B",16576\r\n'
    for i in 4 5 6 7 8 9 10 11; do printf '"Object",%d,375,"615","375",1,"B",65535\r\n' $((i * 600)); done
    printf '#TRUE#,#FALSE#,#TRUE#,#FALSE#,""\r\n'
} >"$layout"
cp "$layout" "$full/Probe.txt"
dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
[[ $(df --output=avail "$full" | tail -n 1) -eq 0 ]] || fail "the tmpfs is not full"

windows() { xdotool search --onlyvisible --name '^Kovelta$' 2>/dev/null | wc -l; }
# wait_for_windows N: until N windows named Kovelta show (the main window,
# and a message box, which carries the program's name as its title).
wait_for_windows() {
    for _ in $(seq 100); do
        [[ $(windows) -eq $1 ]] && return 0
        sleep 0.1
    done
    return 1
}
old_file_kept() { cmp -s "$layout" "$full/Probe.txt"; }

"$full/kovelta" "$layout" &
pid=$!
win=$(wait_for_window '^Kovelta$') || fail "no window appeared"
window_geometry "$win"
top=$(client_top "$X" "$Y" "$work/screen.png") || fail "object 0's colour never appeared"

menu_save_as "$X" "$Y" "$top" "$work"
wait_for_windows 2 || fail "Save as on a full disk showed no message"
old_file_kept || fail "Save as on a full disk changed the old file"
xdotool key Return
wait_for_windows 1 || fail "the message did not close"

# A drag marks the layout as modified, so closing asks whether to save.
grab_x=$((X + 220)) grab_y=$((top + 112))
xdotool mousemove "$grab_x" "$grab_y" mousedown 1
for step in 1 2 3 4 5; do xdotool mousemove $((grab_x + 20 * step)) $((grab_y + 15 * step)); done
xdotool mouseup 1
sleep 0.3
"$wmclose" "$win"
wait_for_windows 2 || fail "closing the modified layout asked nothing"
xdotool key Return  # Yes, the default button: save and close
sleep 0.5
wait_for_windows 2 || fail "Yes on a full disk showed no message"
old_file_kept || fail "Yes on a full disk changed the old file"
xdotool key Return
# Once the message has closed (a loaded machine can take a while), the
# window must still be there a moment later: a close after the failed save
# would have taken the program with it.
wait_for_windows 1 || fail "the window did not stay open"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "Yes on a full disk closed the window and lost the layout"
[[ $(windows) -eq 1 ]] || fail "the window did not stay open"
[[ -z $(find "$full" -name '.kovelta-save-*') ]] || fail "a temporary file was left behind"
echo "full disk: Save as and the close question's Yes told the user and kept the old file"
