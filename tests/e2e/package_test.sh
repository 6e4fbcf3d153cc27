#!/usr/bin/env bash
# The Debian package as a user gets it: make-package builds it, lintian finds
# nothing to report, and, unpacked with dpkg-deb -x, it holds the program,
# a valid desktop entry and AppStream metainfo, the icons at their sizes, the
# manual page, the copyright file and the changelog; the program is hardened
# and stripped. Started from that unpacked, read-only copy by an ordinary
# user (nobody), it saves into that user's documents folder.
# Usage: package_test.sh KOVELTA WMCLOSE   (builds its own program from the sources)
set -euo pipefail

# Running the program as another user needs root.
if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: the package test runs the packaged program as nobody and needs root"
    exit 77
fi
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
wmclose=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

work=$(mktemp -d)
pid=""
on_exit 'stop_process "$pid"; rm -rf "$work"'
# Everything the tools keep (lintian's cache, the build's stage) stays in here.
mkdir "$work/home" "$work/tmp"
export HOME="$work/home" TMPDIR="$work/tmp"
unset XDG_CACHE_HOME XDG_CONFIG_HOME

version=$(sed -n 's/^project(kovelta VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
deb="$work/dist/kovelta_${version}_$(dpkg --print-architecture).deb"

# --- Build it.
"$source_dir/scripts/make-package" "$work/dist" >"$work/build.log" 2>&1 ||
    fail "make-package failed: $(tail -n 30 "$work/build.log")"
[[ -f $deb ]] || fail "no $(basename "$deb") (the package's version must be the program's): $(ls "$work/dist")"

# --- Lintian: no error, no warning.
lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 ||
    fail "lintian: $(cat "$work/lintian.txt")"
if grep -E '^(E|W): ' "$work/lintian.txt"; then fail "lintian reports the lines above"; fi

# --- What it holds.
root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/kovelta usr/share/applications/kovelta.desktop \
    usr/share/metainfo/io.github.kovelta.kovelta.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/kovelta.svg usr/share/man/man1/kovelta.1.gz \
    usr/share/mime/packages/kovelta.xml \
    usr/share/doc/kovelta/copyright usr/share/doc/kovelta/changelog.gz; do
    [[ -f $root/$f ]] || fail "the package lacks /$f"
done
desktop-file-validate "$root/usr/share/applications/kovelta.desktop" ||
    fail "desktop-file-validate rejects the desktop entry"
grep -qx 'Exec=kovelta %f' "$root/usr/share/applications/kovelta.desktop" ||
    fail "the desktop entry's Exec does not take one file"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.kovelta.kovelta.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo"
for size in 16 24 32 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/kovelta.png"
    [[ -f $png ]] || fail "no ${size}-pixel icon"
    [[ $(identify -format '%wx%h' "$png") == "${size}x${size}" ]] || fail "the ${size}-pixel icon is not ${size}x${size}"
    # The PNGs are the SVG rendered (scripts/render-icons): none left behind.
    rsvg-convert -w "$size" -h "$size" "$root/usr/share/icons/hicolor/scalable/apps/kovelta.svg" \
        -o "$work/rendered.png"
    [[ $(compare -metric AE "$png" "$work/rendered.png" null: 2>&1) == 0 ]] ||
        fail "the ${size}-pixel icon differs from the SVG: run scripts/render-icons"
done
grep -q '^License: Expat' "$root/usr/share/doc/kovelta/copyright" || fail "the copyright file does not say MIT (Expat)"
man --warnings -l "$root/usr/share/man/man1/kovelta.1.gz" 2>&1 >/dev/null | grep . &&
    fail "the manual page has warnings"

# Hardened (PIE, full RELRO, stack protector, fortified calls) and stripped.
program="$root/usr/bin/kovelta"
# (Read whole first: grep -q would stop reading early and, under pipefail,
# fail the pipeline.)
header=$(readelf -h "$program")
segments=$(readelf -lW "$program")
dynamic=$(readelf -d "$program")
sections=$(readelf -SW "$program")
symbols=$(nm -D "$program")
grep -q 'DYN (Position-Independent Executable' <<<"$header" || fail "not PIE"
grep -q GNU_RELRO <<<"$segments" || fail "no RELRO"
grep -q BIND_NOW <<<"$dynamic" || fail "not bound now"
grep -q __stack_chk_fail <<<"$symbols" || fail "no stack protector"
grep -q '_chk@' <<<"$symbols" || fail "no fortified calls"
! grep -q '\.symtab' <<<"$sections" || fail "not stripped"
! grep -q '\.debug_' <<<"$sections" || fail "debug information left in"

# --- Run from the read-only copy as nobody, whose home is a folder of its own.
chmod -R a-w "$root"
chmod 755 "$work"
user_home="$work/nobody"
# An empty home: the first save makes ~/Documents/Kovelta.
mkdir -p "$user_home"
xauth -f "$XAUTHORITY" extract "$user_home/.Xauthority" "$DISPLAY"
chown -R nobody:nogroup "$user_home"
setpriv --reuid=nobody --regid=nogroup --clear-groups -- \
    env -u XDG_RUNTIME_DIR -u XDG_STATE_HOME HOME="$user_home" XAUTHORITY="$user_home/.Xauthority" \
    TMPDIR="$user_home" "$program" >"$work/program.log" 2>&1 &
pid=$!
win=$(wait_for_window '^Kovelta$') || fail "no window appeared: $(cat "$work/program.log")"
window_geometry "$win"
top=$(client_top "$X" "$Y" "$work/screen.png") || fail "object 0's colour never appeared"

menu_save_as "$X" "$Y" "$top" "$work"
saved=""
for _ in $(seq 50); do
    saved=$(find "$user_home/Documents/Kovelta" -name 'Room*.txt' -size +0 | head -n 1)
    [[ -n $saved ]] && break
    sleep 0.1
done
[[ -n $saved ]] || fail "Save as wrote nothing into nobody's ~/Documents/Kovelta: $(cat "$work/program.log")"
[[ $(stat -c %U "$saved") == nobody ]] || fail "the layout was not written by nobody"
[[ $(head -n 1 "$saved") == '"2.0"'$'\r' ]] || fail "the saved file is no layout"
[[ -z $(find "$root" -newer "$deb" -name '*.txt') ]] || fail "something was saved in the program's folder"

"$wmclose" "$win"
status=0
wait_for_exit "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || fail "exit status $status after closing a saved layout"
echo "package: $(basename "$deb") lintian-clean and complete; run by nobody, it saved in ~/Documents/Kovelta"
