#!/usr/bin/env bash
# The real program under German settings, where "," is the decimal mark and
# "." groups digits: Run reads the factor "1.5" strictly as these settings
# write numbers, finds it no number, and resets it to 1; the factor "1.500"
# (fifteen hundred to these settings) passes that test and scales by 1.5, as
# the factor is then read with "." as its decimal mark in every locale.
# Usage: locale_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
own_program_folder "$1"
wmclose=$2

# The machines carry only the C locales: build the German one for this run.
mkdir "$work/locales"
localedef -c -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" ||
    [[ -d $work/locales/de_DE.UTF-8 ]] || fail "localedef could not build de_DE.UTF-8"

LOCPATH="$work/locales" LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$work/kovelta" &
pid=$!
win=$(wait_for_window '^Kovelta$') || fail "no window appeared"
window_geometry "$win"
top=$(client_top "$X" "$Y" "$work/screen.png") || fail "object 0's colour never appeared"
# The data panel's corner at (5420, 1310) twips, 361, 87 pixels; the factor
# field at (1080, 3600) and Run at (1800, 3600) inside it.
factor_x=$((X + 361 + 72 + 20)) factor_y=$((top + 87 + 240 + 9))
run_x=$((X + 361 + 120 + 20)) run_y=$((top + 87 + 240 + 8))

# Menu > Save as, then the saved layout's lines.
save() {
    rm -f "$work"/Room*.txt
    xdotool mousemove $((X + 20)) $((Y + (top - Y) / 2)) click 1
    sleep 0.5
    xdotool key Down Down Down Return
    for _ in $(seq 50); do
        compgen -G "$work/Room*.txt" >/dev/null && break
        sleep 0.1
    done
    compgen -G "$work/Room*.txt" >/dev/null || fail "Save as wrote no file"
    sleep 0.2
    iconv -f CP932 -t UTF-8 "$work"/Room*.txt | tr -d '\r'
}

run_with_factor() {
    xdotool mousemove "$factor_x" "$factor_y" click 1
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    xdotool mousemove "$run_x" "$run_y" click 1
    sleep 0.3
}

run_with_factor 1.5
layout=$(save)
[[ $(sed -n 3p <<<"$layout") =~ ,\"3000\",\"2000\"$ ]] ||
    fail "factor 1.5 changed the room: $(sed -n 3p <<<"$layout")"
[[ $(sed -n 4p <<<"$layout") =~ ^\"Object\",[0-9.]+,[0-9.]+,\"615\",\"375\", ]] ||
    fail "factor 1.5 changed object 1: $(sed -n 4p <<<"$layout")"

run_with_factor 1.500
layout=$(save)
[[ $(sed -n 3p <<<"$layout") =~ ,\"4500\",\"3000\"$ ]] ||
    fail "factor 1.500 did not scale the room by 1.5: $(sed -n 3p <<<"$layout")"
for line in $(seq 4 15); do
    [[ $(sed -n "${line}p" <<<"$layout") =~ ^\"Object\",[0-9.]+,[0-9.]+,\"922\",\"562\", ]] ||
        fail "factor 1.500 did not scale object $((line - 3)) by 1.5: $(sed -n "${line}p" <<<"$layout")"
done

"$wmclose" "$win"
status=0
wait_for_exit "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || fail "exit status $status after closing"
echo "German settings: factor 1.5 refused as these settings write numbers, 1.500 scales by 1.5"
