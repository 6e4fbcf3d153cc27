#!/usr/bin/env bash
# Where the real program saves: in its own folder when that folder is named
# in Shift_JIS bytes (as unzip leaves a Windows name), loading a layout named
# in such bytes on its command line; and in the documents folder when its
# folder is one of the system's, even for root.
# Usage: savelocation_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
own_program_folder "$1"
wmclose=$2
export HOME="$work/home"
mkdir -p "$HOME"

# A room 居間 with object 3 moved to (3000, 1500) twips.
write_layout() {
    {
        printf '"2.0"\r\n8175,6090\r\n"居間",15,15,"3000","2000"\r\n'
        printf '"Object",7440,0,"615","375",1,"B",12640511\r\n'
        printf '"Object",6825,0,"615","375",1,"B",8438015\r\n'
        printf '"Object",6210,0,"615","375",1,"B",33023\r\n'
        printf '"Object",3000,1500,"615","375",1,"B",16576\r\n'
        for i in 4 5 6 7 8 9 10 11; do
            printf '"Object",0,375,"615","375",1,"B",16512\r\n'
        done
        printf '#TRUE#,#FALSE#,#TRUE#,#FALSE#,""\r\n'
    } | iconv -f UTF-8 -t CP932 >"$1"
}

# run_and_save SAVED PROGRAM [LAYOUT]: starts the program, checks that the
# layout (if given) is shown, saves with Menu > Save as, waits for the file
# SAVED (a glob) and closes the window.
run_and_save() {
    local saved=$1
    shift
    "$@" &
    pid=$!
    local win top X Y
    win=$(wait_for_window '^Kovelta$') || fail "no window appeared"
    window_geometry "$win"
    top=$(client_top "$X" "$Y" "$work/screen.png") || fail "object 0's colour never appeared"
    if [[ $# -gt 1 ]]; then
        [[ $(pixel $((X + 200 + 20)) $((top + 100 + 12)) "$work/screen.png") == "192,64,0" ]] ||
            fail "the layout named on the command line was not loaded"
    fi
    menu_save_as "$X" "$Y" "$top" "$work"
    for _ in $(seq 50); do
        compgen -G "$saved" >/dev/null && break
        sleep 0.1
    done
    "$wmclose" "$win"
    wait_for_exit "$pid" || fail "the program did not exit after its window closed"
    pid=""
}

# レイアウト in Shift_JIS.
sjis=$(printf '\x83\x8c\x83\x43\x83\x41\x83\x45\x83\x67')
mkdir "$work/$sjis"
cp "$work/kovelta" "$work/$sjis/kovelta"
write_layout "$work/$sjis/$sjis.txt"
run_and_save "$work/$sjis/$(printf '居間.txt')" "$work/$sjis/kovelta" "$work/$sjis/$sjis.txt"
[[ -s "$work/$sjis/$(printf '居間.txt')" ]] ||
    fail "no layout saved in the program's Shift_JIS folder: $(find "$work" -name '*.txt')"
[[ ! -e "$HOME/Documents" ]] || fail "the documents folder was used instead"

mkdir "$work/system"
cp "$work/kovelta" "$work/system/kovelta"
KOVELTA_SYSTEM_FOLDERS="$work/system" run_and_save "$HOME/Documents/Kovelta/Room*.txt" \
    "$work/system/kovelta"
compgen -G "$HOME/Documents/Kovelta/Room*.txt" >/dev/null ||
    fail "no layout saved in the documents folder: $(find "$work" -name '*.txt')"
! compgen -G "$work/system/*.txt" >/dev/null || fail "a layout was saved in a system folder"
echo "save location: a Shift_JIS program folder is used, a system folder never"
