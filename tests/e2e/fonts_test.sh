#!/usr/bin/env bash
# With no Japanese font on the machine, the program says so in one line on
# standard error at start-up, naming the font and the Debian package; with
# the Japanese fonts the project installs, it says nothing of the kind.
# Usage: fonts_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
kovelta=$1
wmclose=$2
own_work_folder

# A font configuration that knows only the DejaVu fonts, none of them Japanese.
mkdir "$work/cache"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF

# start_and_close LOG [VAR=VALUE...]: runs the program until its window shows,
# closes it, and leaves its standard error in LOG.
start_and_close() {
    local log=$1
    shift
    env "$@" "$kovelta" 2>"$log" &
    pid=$!
    local win
    win=$(wait_for_window '^Kovelta$') || fail "no window appeared"
    "$wmclose" "$win"
    local status=0
    wait_for_exit "$pid" || status=$?
    pid=""
    [[ $status -eq 0 ]] || fail "exit status $status after closing"
}

start_and_close "$work/without.txt" FONTCONFIG_FILE="$work/fonts.conf"
[[ $(grep -c 'fonts-ipafont-gothic' "$work/without.txt") -eq 1 ]] ||
    fail "no single line about the missing font: $(cat "$work/without.txt")"
grep 'fonts-ipafont-gothic' "$work/without.txt" | grep -q 'ＭＳ ゴシック' ||
    fail "the line does not name the font"

start_and_close "$work/with.txt"
! grep -q 'fonts-ipafont-gothic' "$work/with.txt" ||
    fail "a missing font reported with the Japanese fonts installed"
echo "fonts: a missing Japanese font is named with its package, an installed one is not"
