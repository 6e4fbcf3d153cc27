#!/usr/bin/env bash
# kovelta --export, with no display: a PDF, an SVG and a PNG of a layout,
# measured from outside. The PDF (pdfinfo, pdftotext, pdftoppm) is one page
# of the locale's paper in the orientation that fits, holds the room's and
# the visible objects' names and sizes and nothing of the hidden ones, and
# rasterised at 254 dpi its outline is the room's true size within 0.5 mm
# and each object's centre has its colour. The SVG (xmllint) has a viewBox
# in twips, one shape per visible object at its twips coordinates and the
# names as text. The PNG has the size of its sheet at --scale, the objects'
# colours at their centres, the walls' pixels, and an object's own colour
# where the window shows the data panel. Success prints nothing; each wrong
# command line, unreadable layout and unwritable output gives one line on
# standard error and its own exit status, in Japanese under a Japanese
# locale.
# Usage: export_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
own_program_folder "$1"
pixels="python3 $(cd "$(dirname "$0")" && pwd)/tools/pixels.py"
cd "$work"

# without_display COMMAND...: runs it with no window system to reach, with
# the variables in $run_env (VAR=VALUE words) added.
run_env=""
without_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $run_env "$@"; }
# export_ok OUT [ARGS...] LAYOUT: an export that must succeed silently.
export_ok() {
    local status=0
    without_display ./kovelta --export "$@" >out.txt 2>err.txt || status=$?
    [[ $status -eq 0 ]] || fail "--export $* exited with $status: $(cat err.txt)"
    [[ ! -s out.txt && ! -s err.txt ]] || fail "--export $* printed: $(cat out.txt err.txt)"
}

# The room 3000 × 2000 at (15, 15); Desk, Bed and the ellipse Table in it;
# Rug where the window's data panel lies (object 0 lies behind the panel);
# the other eight hidden.
layout() {
    printf '"2.0"\r\n8175,6330\r\n"Study",15,15,"%s","2000"\r\n' "$1"
    printf '"Rug",5000,1000,"3000","4000",1,"B",12640511\r\n'
    printf '"Desk",300,300,"1200","600",1,"B",65535\r\n'
    printf '"Bed",1700,300,"1000","1500",1,"B",12632064\r\n'
    printf '"Table",300,1100,"900","600",1,"C",8438015\r\n'
    for i in 4 5 6 7 8 9 10 11; do
        printf '"Hidden%s",3500,300,"600","600",0,"B",16576\r\n' "$i"
    done
    printf '#TRUE#,#FALSE#,#TRUE#,#FALSE#,""\r\n'
}
layout 3000 >study.txt
# name centre-x centre-y R G B, in twips
objects=("Rug 6500 3000 255 224 192" "Desk 900 600 255 255 0" "Bed 2200 1050 0 192 192"
    "Table 750 1400 255 192 128")

# --- PDF.
export_ok study.pdf study.txt
info=$(pdfinfo study.pdf)
grep -q '^Pages: *1$' <<<"$info" || fail "not one page: $info"
grep -q '^Page size: *595.* x 842.* pts (A4)' <<<"$info" || fail "not A4 portrait: $info"
text=$(pdftotext -layout study.pdf -)
for word in Study "3000 × 2000" Rug Desk Bed Table "1200 × 600" "Scale 1 : 1"; do
    grep -qF "$word" <<<"$text" || fail "the PDF's text lacks '$word': $text"
done
# The table: each object's width, depth and place from the room's corner.
grep -qE 'Desk +1200 +600 +285 +285' <<<"$text" || fail "no table row for Desk: $text"
! grep -q Hidden <<<"$text" || fail "the PDF names a hidden object"
! grep -qw Run <<<"$text" || fail "the PDF holds the data panel's button"

# 254 dpi: 10 pixels to the millimetre, 254/1440 pixels to the twip.
pdftoppm -r 254 study.pdf page
k=$(python3 -c 'print(254/1440)')
read -r deskx desky < <($pixels find page-1.ppm 255 255 0)
# pixel X Y (twips): the page's pixel for a point of the plan, from Desk's
# centre.
to_px() { python3 -c "import sys; print(round($deskx + ($1 - 900) * $k), round($desky + ($2 - 600) * $k))"; }
for o in "${objects[@]}"; do
    read -r name x y r g b <<<"$o"
    read -r px py < <(to_px "$x" "$y")
    [[ $($pixels at page-1.ppm "$px" "$py") == "$r $g $b" ]] ||
        fail "the PDF's $name centre is $($pixels at page-1.ppm "$px" "$py"), not $r $g $b"
done
# Along the row 1900 twips down, below every object: the two walls.
read -r _ row < <(to_px 0 1900)
mapfile -t walls < <($pixels darkruns page-1.ppm "$row")
[[ ${#walls[@]} -ge 2 ]] || fail "no walls along row $row: ${walls[*]}"
python3 -c "
width = (${walls[1]} - ${walls[0]}) / 10
assert abs(width - 3000 / 1440 * 25.4) <= 0.5, width
" || fail "the room measures $(python3 -c "print((${walls[1]} - ${walls[0]}) / 10)") mm, not 52.9"

# Wider rooms: landscape at true size, then scaled down to a standard scale.
layout 15000 >wide.txt
export_ok wide.pdf wide.txt
grep -q '^Page size: *842.* x 595.*' <<<"$(pdfinfo wide.pdf)" || fail "not A4 landscape: $(pdfinfo wide.pdf)"
grep -qF "Scale 1 : 1 (true size)" <<<"$(pdftotext wide.pdf -)" || fail "the wide room is not at true size"
layout 40000 >wider.txt
export_ok wider.pdf wider.txt
grep -qF "Scale 1 : 3" <<<"$(pdftotext wider.pdf -)" || fail "the room 40000 wide is not at 1 : 3: $(pdftotext wider.pdf -)"

# A room too large for any page or picture: the PDF and the SVG hold it
# scaled or at its reach; the PNG would not fit in memory and says so.
layout 1e300 >huge.txt
export_ok huge.pdf huge.txt
export_ok huge.svg huge.txt
xmllint --noout huge.svg || fail "the SVG of a huge room is not well-formed"

# Letter where the locale's paper is Letter (a locale built here).
if localedef -i en_US -f UTF-8 "$work/en_US.UTF-8" 2>/dev/null; then
    run_env="LOCPATH=$work LC_ALL=en_US.UTF-8"
    export_ok letter.pdf study.txt
    run_env=""
    grep -q '^Page size: *612 x 792' <<<"$(pdfinfo letter.pdf)" || fail "not Letter under en_US: $(pdfinfo letter.pdf)"
else
    echo "note: en_US could not be built; the Letter case is not checked"
fi

# --- SVG.
export_ok study.svg study.txt
xmllint --noout study.svg || fail "the SVG is not well-formed"
svg() { xmllint --xpath "$1" study.svg 2>/dev/null; }
read -r vx vy vw vh < <(svg 'string(/*[local-name()="svg"]/@viewBox)')
[[ $vx == -750 && $vy == -750 ]] || fail "the viewBox does not start at the plan's corner in twips: $vx $vy"
[[ $(svg 'string(/*[local-name()="svg"]/@width)') == "$(python3 -c "print('%gmm' % round($vw / 1440 * 25.4, 4))")" ]] ||
    fail "the SVG is not $vw twips wide: $(svg 'string(/*[local-name()="svg"]/@width)')"
shape() { svg "count(//*[local-name()=\"g\"][@fill=\"$1\"]/*[local-name()=\"$2\"]$3)"; }
[[ $(shape '#ffe0c0' rect '[@x="5000" and @y="1000" and @width="3000" and @height="4000"]') == 1 ]] || fail "no one rect for Rug"
[[ $(shape '#ffff00' rect '[@x="300" and @y="300" and @width="1200" and @height="600"]') == 1 ]] || fail "no one rect for Desk"
[[ $(shape '#00c0c0' rect '[@x="1700" and @y="300" and @width="1000" and @height="1500"]') == 1 ]] || fail "no one rect for Bed"
[[ $(shape '#ffc080' ellipse '[@cx="735" and @cy="1385" and @rx="435" and @ry="285"]') == 1 ]] || fail "no one ellipse for Table"
for name in Rug Desk Bed Table Study; do
    [[ $(svg "count(//*[local-name()=\"text\"][normalize-space(.)=\"$name\"])") -ge 1 ]] || fail "no text $name in the SVG"
done
[[ $(svg 'count(//*[local-name()="text"][contains(., "Hidden")])') == 0 ]] || fail "the SVG names a hidden object"

# Names with markup characters stay text.
sed 's/"Study"/"A\&B<c>"/; s/"Desk"/"Q\&A <b>"/' study.txt >markup.txt
export_ok markup.svg markup.txt
xmllint --noout markup.svg || fail "an SVG of names with markup characters is not well-formed"
[[ $(xmllint --xpath 'string(/*[local-name()="svg"]/*[local-name()="title"])' markup.svg) == 'A&B<c>' ]] ||
    fail "the SVG's title is not the room's name"
[[ $(xmllint --xpath 'count(//*[local-name()="text"][normalize-space(.)="Q&A <b>"])' markup.svg) -ge 1 ]] ||
    fail "the SVG lacks the name Q&A <b> as text"

# --- PNG at scale 2: 2/15 of a pixel to the twip, on the SVG's sheet.
export_ok study.png --scale 2 study.txt
[[ $($pixels size study.png) == "$(python3 -c "import math; print(math.ceil($vw * 2 / 15), math.ceil($vh * 2 / 15))")" ]] ||
    fail "the PNG is $($pixels size study.png)"
png_px() { python3 -c "print(int(($1 - $vx) * 2 / 15), int(($2 - $vy) * 2 / 15))"; }
for o in "${objects[@]}"; do
    read -r name x y r g b <<<"$o"
    read -r px py < <(png_px "$x" "$y")
    [[ $($pixels at study.png "$px" "$py") == "$r $g $b" ]] ||
        fail "the PNG's $name centre is $($pixels at study.png "$px" "$py"), not $r $g $b"
done
for wall in "15 1900" "3015 1900" "1500 15" "1500 2015"; do
    read -r px py < <(png_px $wall)
    read -r r g b < <($pixels at study.png "$px" "$py")
    ((r < 80 && g < 80 && b < 80)) || fail "no wall at $wall twips in the PNG: $r $g $b"
done
export_ok plain.png study.txt
[[ $($pixels size plain.png) == "$(python3 -c "import math; print(math.ceil($vw / 15), math.ceil($vh / 15))")" ]] ||
    fail "the PNG at scale 1 is $($pixels size plain.png)"

# --- What is wrong gives one line and its exit status; nothing is written.
# expect_error STATUS TEXT ARGS...
expect_error() {
    local want=$1 text=$2 status=0
    shift 2
    without_display ./kovelta "$@" >out.txt 2>err.txt || status=$?
    [[ $status -eq $want ]] || fail "$* exited with $status, not $want: $(cat err.txt)"
    [[ $(wc -l <err.txt) -eq 1 && ! -s out.txt ]] || fail "$* did not print one line: $(cat out.txt err.txt)"
    grep -qF -- "$text" err.txt || fail "$* said: $(cat err.txt)"
}
mkdir folder.pdf
expect_error 3 "cannot read the layout missing.txt" --export x.pdf missing.txt
expect_error 3 "cannot read the layout folder.pdf" --export x.pdf folder.pdf
expect_error 2 "use a name ending in .pdf, .svg or .png" --export x.jpg study.txt
expect_error 4 "cannot write nowhere/x.pdf" --export nowhere/x.pdf study.txt
expect_error 4 "cannot write folder.pdf" --export folder.pdf study.txt
expect_error 2 "--scale needs a whole number from 1 to 8" --export x.png --scale 0 study.txt
expect_error 2 "usage: kovelta --export OUT [--scale N] LAYOUT" --export x.pdf
expect_error 4 "cannot write huge.png" --export huge.png huge.txt
[[ ! -e x.pdf && ! -e x.png && ! -e x.jpg && ! -e huge.png ]] || fail "a failed export left a file"
run_env="LC_ALL=ja_JP.UTF-8"
expect_error 3 "レイアウト missing.txt を読み込めません" --export x.pdf missing.txt
echo "PASS"
