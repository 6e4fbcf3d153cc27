#!/usr/bin/env bash
# The window's size survives saving and opening again: a layout saved, then
# opened from the command line (as the desktop entry opens a file) and saved
# again, three times over, keeps the window's size and writes the same line 2.
# Under a window manager (KOVELTA_E2E_WM=openbox) the window is also
# maximized: Save as then writes the normal-state line 2 and the window stays
# maximized, Load applies no size, and restored, the window has its size back.
# Usage: geometry_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
own_program_folder "$1"
wmclose=$2

# start [FILE]: starts the program and waits for its window: sets win, X, Y,
# WIDTH, HEIGHT and top (the screen y of the client area below the menu bar).
start() {
    "$work/kovelta" "$@" &
    pid=$!
    win=$(wait_for_window '^Kovelta$') || fail "no window appeared"
    settled_geometry
    top=$(client_top "$X" "$Y" "$work/screen.png") || fail "object 0's colour never appeared"
}

# close: closes the window as a window manager's close button does.
close() {
    "$wmclose" "$win"
    local status=0
    wait_for_exit "$pid" || status=$?
    pid=""
    [[ $status -eq 0 ]] || fail "exit status $status after closing"
}

# save_line2 WHEN: Save as from the menu; prints line 2 of the file written.
save_line2() {
    rm -f "$saved"
    menu_save_as "$X" "$Y" "$top" "$work"
    wait_for_file "$saved" || fail "$1, Save as wrote no file named after the room"
    [[ $(wc -l <"$saved") -eq 16 ]] || fail "the saved file has $(wc -l <"$saved") lines"
    sed -n 2p "$saved" | tr -d '\r'
}

# A fresh start, saved under the room's random name.
start
first_size="${WIDTH}x$HEIGHT"
menu_save_as "$X" "$Y" "$top" "$work"
wait_for_room_file "$work"
line2=$(sed -n 2p "$saved" | tr -d '\r')
close
cp "$saved" "$work/opened.txt"
echo "fresh start: window ${first_size}, line 2 $line2"

for cycle in 1 2 3; do
    start "$work/opened.txt"
    [[ "${WIDTH}x$HEIGHT" == "$first_size" ]] ||
        fail "opened $cycle times, the window is ${WIDTH}x$HEIGHT, not $first_size"
    again=$(save_line2 "opened $cycle times")
    [[ $again == "$line2" ]] || fail "opened $cycle times, line 2 is $again, not $line2"
    cp "$saved" "$work/opened.txt"
    [[ $cycle -eq 3 ]] || close
done
echo "opened and saved 3 times: window ${first_size}, line 2 $line2 each time"

# The maximized window, with the window manager's frame of that state.
if [[ -z ${KOVELTA_E2E_WM:-} ]]; then
    close
    echo "geometry: no window manager, so nothing maximized"
    exit 0
fi

# maximized: whether the window manager shows the window maximized.
maximized() {
    xprop -id "$win" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_HORZ'
}

wmctrl -i -r "$win" -b add,maximized_vert,maximized_horz
for _ in $(seq 50); do
    maximized && break
    sleep 0.1
done
maximized || fail "the window did not maximize"
settled_geometry
[[ "${WIDTH}x$HEIGHT" != "$first_size" ]] || fail "maximized, the window kept its size"
top=$(client_top "$X" "$Y" "$work/screen.png") ||
    fail "object 0's colour never appeared in the maximized window"
again=$(save_line2 "maximized")
[[ $again == "$line2" ]] || fail "saved while maximized, line 2 is $again, not $line2"
maximized || fail "the window is no longer maximized after Save as"

# menu_load FILE: Menu > Load, and FILE typed into the file dialog, which
# opens in the program's folder, so the name alone is enough.
menu_load() {
    menu_choose "$X" "$Y" "$top" "$work" 2
    # The dialog: the program's other window wider than its menu.
    local dialog="" id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$win"); do
            [[ $(xwininfo -id "$id" 2>/dev/null | awk '/^ *Width:/ {print $2}') -ge 300 ]] || continue
            dialog=$id
            break 2
        done
        sleep 0.1
    done
    [[ -n $dialog ]] || fail "Load opened no file dialog"
    xdotool windowactivate --sync "$dialog"
    for _ in $(seq 50); do
        [[ $(xdotool getwindowfocus 2>/dev/null) == "$dialog" ]] && break
        sleep 0.1
    done
    xdotool key --delay 50 ctrl+a BackSpace
    xdotool type --delay 50 "$(basename "$1")"
    # A completion list may take the first Return.
    for _ in $(seq 5); do
        xdotool key Return
        for _ in $(seq 20); do
            xwininfo -id "$dialog" 2>/dev/null | grep -q 'IsViewable' || return 0
            sleep 0.1
        done
    done
    fail "the file dialog stayed open"
}

# Load while maximized: the window stays so, and the size in the file waits
# for nothing; the next save still writes the normal-state size. The file's
# object 0 stands at 496 px, where a fresh layout in this wide window has
# none: a name the dialog did not get whole loads nothing, and is typed again.
loaded=""
for _ in 1 2 3; do
    menu_load "$saved"
    for _ in $(seq 30); do
        import -window root "$work/screen.png"
        if [[ $(pixel $((X + 516)) $((top + 12)) "$work/screen.png") == "255,224,192" ]]; then
            loaded=yes
            break 2
        fi
        sleep 0.1
    done
done
[[ -n $loaded ]] || fail "Load did not load $saved"
maximized || fail "the window is no longer maximized after Load"
again=$(save_line2 "after Load while maximized")
[[ $again == "$line2" ]] || fail "after Load while maximized, line 2 is $again, not $line2"

wmctrl -i -r "$win" -b remove,maximized_vert,maximized_horz
for _ in $(seq 50); do
    maximized || break
    sleep 0.1
done
settled_geometry
[[ "${WIDTH}x$HEIGHT" == "$first_size" ]] ||
    fail "restored, the window is ${WIDTH}x$HEIGHT, not $first_size"
top=$(client_top "$X" "$Y" "$work/screen.png") || fail "object 0's colour never appeared"
again=$(save_line2 "restored")
[[ $again == "$line2" ]] || fail "restored, line 2 is $again, not $line2"
close
echo "geometry: maximized, Save as and Load keep line 2 $line2 and the window maximized"
