#!/usr/bin/env bash
# Starting the program loads no image format plugin and no image library:
# the window's first frame needs none, and a layout without a picture never
# does. A picture chosen later still loads them, so the same check after a
# layout that names one proves the check sees them.
# Usage: imageplugins_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
kovelta=$1
wmclose=$2
own_work_folder

# Qt's SVG library is linked into the program for the SVG export, so it is
# mapped from the start and counts here only when the program does not link
# it; the SVG plugin (imageformats/libqsvg) counts always.
svg_library='|Qt6Svg'
readelf -d "$kovelta" | grep -q 'NEEDED.*libQt6Svg' && svg_library=''
image_libraries() {
    grep -oE "(imageformats/[^ ]+|lib(tiff|webp|jpeg|mng|lcms2$svg_library)[^ /]*)\$" "/proc/$1/maps" |
        sort -u || true
}

# Starts the program with these arguments, waits for the first frame (object
# 0's colour in the window) and gives the image libraries it has loaded.
libraries_after_first_frame() {
    "$kovelta" "$@" &
    pid=$!
    win=$(wait_for_window '^Kovelta$') || fail "no window appeared"
    window_geometry "$win"
    client_top "$X" "$Y" "$work/screen.png" >/dev/null || fail "object 0's colour never appeared"
    image_libraries "$pid"
    "$wmclose" "$win"
    wait_for_exit "$pid" || fail "the program did not close"
}

loaded=$(libraries_after_first_frame)
[[ -z $loaded ]] || fail "loaded before the first frame: $loaded"

# The same layout with a picture: the check sees the plugins once they load.
convert -size 40x30 xc:'#3080c0' "$work/floor.jpg"
printf '"2.0"\r\n8175,6330\r\n"R",15,15,"3000","2000"\r\n' >"$work/room.txt"
# Object 0 where and as the default layout has it, which is what the wait
# for the first frame looks for.
printf '"Object",7440,0,"1800","900",1,"B",12640511\r\n' >>"$work/room.txt"
for _ in $(seq 11); do printf '"Object",0,0,"615","375",1,"B",8438015\r\n' >>"$work/room.txt"; done
printf '#TRUE#,#TRUE#,#TRUE#,#TRUE#,"%s"\r\n' "$work/floor.jpg" >>"$work/room.txt"
with_picture=$(libraries_after_first_frame "$work/room.txt")
[[ $with_picture == *imageformats/libqjpeg* ]] ||
    fail "the JPEG plugin was not seen after loading a JPEG picture: $with_picture"
echo "imageplugins: none loaded before the first frame; a picture loads them"
