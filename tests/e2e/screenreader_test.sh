#!/usr/bin/env bash
# What a screen reader hears, read through AT-SPI on a session bus of the
# test's own: object 3's panel says its number, shape, position and size, in
# English under an English locale and in Japanese under a Japanese one; a
# keyboard move in its name field changes its field's description, with the
# event that makes a screen reader announce it; and the panel's actions
# rotate it and make it an ellipse. Skipped (77) where at-spi2-core or the
# Python bindings are missing.
# Usage: screenreader_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3
if [[ ! -x $launcher ]] || ! command -v dbus-run-session >/dev/null ||
    ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: needs at-spi2-core, dbus and python3-pyatspi"
    exit 77
fi
# The session bus first: the X server and its window manager are started
# once, inside it.
if [[ -z ${OWN_SESSION_BUS:-} ]]; then
    exec env OWN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
in_own_xvfb "$0" "$@"
own_program_folder "$1"
wmclose=$2
read_accessible() { "$python" "$(dirname "$0")/tools/readaccessible.py" "$@"; }

"$launcher" --launch-immediately &
bus_pid=$!
on_exit 'stop_process "$bus_pid"'
# Qt joins the accessibility bus as it does when a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# start LOCALE: the program in its own folder under LOCALE.
start() {
    LC_ALL=$1 LANG=$1 "$work/kovelta" &
    pid=$!
    win=$(wait_for_window '^Kovelta$') || fail "no window appeared"
}
stop() {
    "$wmclose" "$win"
    wait_for_exit "$pid" || fail "the program did not end"
    pid=""
}

# A screen reader listens before the program starts, as Orca does on a
# desktop: the program learns of it at start-up, and sends it the events of
# a move. (Learning of a listener that comes later takes the program a while.)
heard_file=$work/heard
# (Python itself in the background, so that $! is the process to stop.)
"$python" "$(dirname "$0")/tools/readaccessible.py" listen \
    object:property-change:accessible-description "Object 3, box, left " "$heard_file" &
listener=$!
on_exit 'stop_process "$listener"'
for _ in $(seq 100); do
    grep -q '^ready$' "$heard_file" 2>/dev/null && break
    sleep 0.1
done
grep -q '^ready$' "$heard_file" || fail "the listener never started listening"

# --- English
start C.UTF-8
panel=$(read_accessible named "Object 3, ") || fail "no panel named after object 3"
[[ $(sed -n 1p <<<"$panel") == "Object 3, box, left 6210, top 0, width 615, depth 375" ]] ||
    fail "object 3's panel is named: $panel"
[[ $(sed -n 3p <<<"$panel") == showing ]] || fail "object 3's panel is not showing: $panel"
actions=$(read_accessible actions "Object 3, ")
for action in rotate toggleShape toggleVisibility; do
    grep -qx "$action" <<<"$actions" || fail "the panel offers no $action: $actions"
done

# A click into object 3's name field, then Alt+Right: the field's
# description changes, and an event says so.
window_geometry "$win"
frame_left=$((X + WIDTH - (2535 + 100) / 15))
frame_top=$((Y + HEIGHT - (3975 + 100) / 15))
xdotool mousemove "$((frame_left + 607 / 15))" "$((frame_top + (735 + 240 * 2) / 15))" click 1
focused=$(read_accessible focused) || fail "nothing has the focus"
[[ $(sed -n 1p <<<"$focused") == "Object 3 name" ]] || fail "the focus is on: $focused"
# Alt+Right until the event of a move comes (the focus may take a moment to
# arrive); what was heard before the first press does not count.
moved_event() { grep -m 1 -E '^heard .* / Object 3, box, left [0-9]+, ' "$heard_file" | sed 's/^heard //'; }
: >"$heard_file"
presses=0
while ((presses < 30)) && [[ -z $(moved_event) ]]; do
    xdotool key alt+Right
    presses=$((presses + 1))
    for _ in $(seq 10); do
        [[ -n $(moved_event) ]] && break
        sleep 0.1
    done
done
heard=$(moved_event)
[[ -n $heard ]] || fail "no event for the move after $presses presses of Alt+Right"
# Each Alt+Right moved the object by 15 twips, and the event tells of one of
# those moves.
left=$((6210 + 15 * presses))
focused=$(read_accessible focused)
[[ $(sed -n 2p <<<"$focused") == "Object 3, box, left $left, top 0, width 615, depth 375" ]] ||
    fail "after Alt+Right the name field describes: $focused"
heard_left=$(sed -E 's/.* \/ Object 3, box, left ([0-9]+), .*/\1/' <<<"$heard")
((heard_left > 6210 && heard_left <= left && (heard_left - 6210) % 15 == 0)) &&
    [[ ${heard#* / } == "Object 3, box, left $heard_left, top 0, width 615, depth 375" ]] ||
    fail "the event came from: $heard"

# The panel's actions.
read_accessible do "Object 3, " rotate
read_accessible do "Object 3, " toggleShape
panel=$(read_accessible named "Object 3, ellipse") || fail "the actions made no ellipse"
[[ $(sed -n 1p <<<"$panel") == "Object 3, ellipse, left $left, top 0, width 375, depth 615" ]] ||
    fail "after rotate and toggleShape the panel is named: $panel"
# The layout changed, and closing would ask whether to save it: the
# program is ended instead, and the layout it kept for recovery is removed,
# so that the next start does not offer it.
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
rm -f "$XDG_STATE_HOME"/kovelta/*.recovery

# --- Japanese, under a Japanese locale built for this run.
mkdir "$work/locales"
localedef -c -i ja_JP -f UTF-8 "$work/locales/ja_JP.UTF-8" 2>/dev/null ||
    [[ -d $work/locales/ja_JP.UTF-8 ]] || fail "localedef could not build ja_JP.UTF-8"
export LOCPATH=$work/locales
start ja_JP.UTF-8
panel=$(read_accessible named "オブジェクト3、") || fail "no Japanese name for object 3's panel"
[[ $(sed -n 1p <<<"$panel") == "オブジェクト3、四角、左 6210、上 0、幅 615、奥行き 375" ]] ||
    fail "object 3's panel is named in Japanese: $panel"
stop
echo "screen reader: object 3 named, described and acted on in English and Japanese;" \
    "a keyboard move sent its description-changed event"
