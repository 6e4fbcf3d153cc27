#!/usr/bin/env bash
# The layout files' type as file managers see it: `cmake --install` of this
# build into a temporary prefix, its share/mime compiled by
# update-mime-database, and GIO asked (with only that tree and the system's
# in XDG_DATA_HOME and XDG_DATA_DIRS) says application/x-kovelta-layout for
# a 2.0 layout and text/plain for another .txt file; the installed desktop
# entry offers Kovelta for the type and, like the metainfo, validates and
# speaks Japanese.
# Usage: mime_test.sh BUILD_FOLDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
own_work_folder
build=$1

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/install.log")"
share=$work/prefix/share
[[ -f $share/mime/packages/kovelta.xml ]] || fail "no share/mime/packages/kovelta.xml installed"
update-mime-database "$share/mime" || fail "update-mime-database rejects the type"

printf '"2.0"\r\n8175,6330\r\n"Study",15,15,"3000","2000"\r\n' >"$work/Study.txt"
printf 'A shopping list\nmilk\n' >"$work/list.txt"
# A layout's first line without its CR is no layout.
printf '"2.0"\n' >"$work/unix.txt"
type_of() {
    XDG_DATA_HOME=$work/none XDG_DATA_DIRS=$share:/usr/share gio info -a standard::content-type "$1" |
        sed -n 's/^ *standard::content-type: //p'
}
[[ $(type_of "$work/Study.txt") == application/x-kovelta-layout ]] ||
    fail "a 2.0 layout is $(type_of "$work/Study.txt")"
[[ $(type_of "$work/list.txt") == text/plain ]] || fail "another .txt file is $(type_of "$work/list.txt")"
[[ $(type_of "$work/unix.txt") == text/plain ]] || fail "a file without CR LF is $(type_of "$work/unix.txt")"

desktop=$share/applications/kovelta.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
grep -qx 'MimeType=application/x-kovelta-layout;' "$desktop" || fail "the desktop entry names no MimeType"
for key in Name GenericName Comment; do
    grep -q "^$key\[ja\]=" "$desktop" || fail "the desktop entry has no Japanese $key"
done
metainfo=$share/metainfo/io.github.kovelta.kovelta.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
grep -q '<mediatype>application/x-kovelta-layout</mediatype>' "$metainfo" ||
    fail "the metainfo does not name the type"
grep -q '<name xml:lang="ja">' "$metainfo" && grep -q '<summary xml:lang="ja">' "$metainfo" ||
    fail "the metainfo has no Japanese name and summary"
echo PASS
