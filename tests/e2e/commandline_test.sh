#!/usr/bin/env bash
# The command line: --help and --version print and exit without a window
# (--help naming the folder the program saves in), unless a file of that name
# exists, which then loads as a layout; with no display the program says on
# one line that it needs a graphical desktop and exits with status 1. Under a
# Japanese locale all of it is in Japanese.
# Usage: commandline_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
own_program_folder "$1"
wmclose=$2
version=$(sed -n 's/^project(kovelta VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[[ -n $version ]] || fail "no version in CMakeLists.txt"

# without_display COMMAND...: runs it with no window system to reach.
without_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

# --- --help and --version, with no display at all: they never need one.
status=0
without_display "$work/kovelta" --help >"$work/out" 2>"$work/err" || status=$?
[[ $status -eq 0 ]] || fail "--help exited with $status: $(cat "$work/err")"
[[ $(head -n 1 "$work/out") == "Usage: kovelta [FILE]" ]] || fail "--help printed: $(cat "$work/out")"
grep -q -- '--version' "$work/out" || fail "--help does not mention --version"
[[ ! -s $work/err ]] || fail "--help wrote to standard error: $(cat "$work/err")"

# --help names the folder this copy saves in: its own, which it can write
# to; and when that folder belongs to the system, Kovelta in the documents
# folder the user's user-dirs.dirs names, here a Japanese one.
[[ $(tail -n 1 "$work/out") == "This program saves them in $work" ]] ||
    fail "--help names another folder than the program's own: $(tail -n 1 "$work/out")"
mkdir -p "$work/home/.config"
# shellcheck disable=SC2016 # user-dirs.dirs names $HOME itself
printf 'XDG_DOCUMENTS_DIR="$HOME/ドキュメント"\n' >"$work/home/.config/user-dirs.dirs"
saves_in=$(HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" KOVELTA_SYSTEM_FOLDERS="$work" \
    without_display "$work/kovelta" --help | tail -n 1)
[[ $saves_in == "This program saves them in $work/home/ドキュメント/Kovelta" ]] ||
    fail "--help of a program in a system folder names another folder: $saves_in"

status=0
without_display "$work/kovelta" --version >"$work/out" 2>"$work/err" || status=$?
[[ $status -eq 0 ]] || fail "--version exited with $status"
[[ $(cat "$work/out") == "Kovelta $version" ]] || fail "--version printed: $(cat "$work/out")"

# --- The same under a Japanese locale, in Japanese, and under a German one
# in English: the program's own translation, asked before any window.
status=0
LC_ALL=ja_JP.UTF-8 without_display "$work/kovelta" --help >"$work/out" 2>"$work/err" || status=$?
[[ $status -eq 0 ]] || fail "Japanese --help exited with $status: $(cat "$work/err")"
[[ $(head -n 1 "$work/out") == "使い方: kovelta [ファイル]" ]] ||
    fail "Japanese --help printed: $(cat "$work/out")"
grep -q -- 'Alt+R' "$work/out" || fail "Japanese --help lists no keys: $(cat "$work/out")"
[[ $(LC_ALL=ja_JP.UTF-8 without_display "$work/kovelta" --version) == "Kovelta バージョン $version" ]] ||
    fail "Japanese --version printed: $(LC_ALL=ja_JP.UTF-8 without_display "$work/kovelta" --version)"
[[ $(LC_ALL=de_DE.UTF-8 without_display "$work/kovelta" --help | head -n 1) == "Usage: kovelta [FILE]" ]] ||
    fail "German --help is not the English text"
LC_ALL=ja_JP.UTF-8 without_display "$work/kovelta" >"$work/out" 2>"$work/err" || true
grep -q 'Kovelta にはグラフィカルなデスクトップ' "$work/err" ||
    fail "with no display, in Japanese standard error says: $(cat "$work/err")"

# --- No display: one line on standard error, status 1, not Qt's abort.
# (The second case names an X display no server listens on.)
n=0
while [[ -e /tmp/.X11-unix/X$((900 + n)) ]]; do n=$((n + 1)); done
for display in "" ":$((900 + n))"; do
    status=0
    if [[ -z $display ]]; then
        without_display "$work/kovelta" >"$work/out" 2>"$work/err" || status=$?
    else
        without_display DISPLAY="$display" "$work/kovelta" >"$work/out" 2>"$work/err" || status=$?
    fi
    [[ $status -eq 1 ]] || fail "with DISPLAY='$display' the exit status is $status, not 1"
    [[ $(wc -l <"$work/err") -eq 1 ]] ||
        fail "with DISPLAY='$display' standard error holds more than one line: $(cat "$work/err")"
    grep -q 'Kovelta needs a graphical desktop (X11 or Wayland)' "$work/err" ||
        fail "with DISPLAY='$display' standard error says: $(cat "$work/err")"
done

# --- A file named --help or --version is a layout like any other: it loads,
# and Save as writes its room back next to the program.
for name in --help --version; do
    room="Room${name#--}"
    {
        printf '"2.0"\r\n8175,6090\r\n"%s",15,15,"3000","2000"\r\n' "$room"
        colours=(12640511 8438015 33023 16576 16512 4210816 12648447 8454143 65535 49344 32896 16448)
        for i in $(seq 0 11); do
            printf '"Object",%d,%d,"615","375",1,"B",%d\r\n' \
                $((8055 - (i % 6 + 1) * 615)) $((i < 6 ? 0 : 375)) "${colours[i]}"
        done
        printf '#TRUE#,#FALSE#,#TRUE#,#FALSE#,""\r\n'
    } >"$work/$name"
    (cd "$work" && exec ./kovelta "$name") &
    pid=$!
    win=$(wait_for_window '^Kovelta$') || fail "a file named $name opened no window"
    window_geometry "$win"
    top=$(client_top "$X" "$Y" "$work/screen.png") || fail "object 0's colour never appeared"
    menu_save_as "$X" "$Y" "$top" "$work"
    wait_for_file "$work/$room.txt" || fail "the layout in the file named $name was not loaded"
    "$wmclose" "$win"
    status=0
    wait_for_exit "$pid" || status=$?
    pid=""
    [[ $status -eq 0 ]] || fail "exit status $status after closing"
    rm "$work/$room.txt"
done
echo "command line: --help and --version answered, files of those names loaded, no display reported"
