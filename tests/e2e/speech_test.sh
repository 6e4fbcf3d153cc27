#!/usr/bin/env bash
# What Orca itself says: Orca (Debian 12's 43) with speech-dispatcher's
# generic module writing every text it is given to a file, on a session bus
# and an accessibility bus of the test's own. After a click into object 3's
# name field, each keyboard command, undo and redo must be heard within a
# second with the object's new shape and place, without asking, in English
# under en_US.UTF-8 and in Japanese under ja_JP.UTF-8 (locales built for the
# run). Skipped (77) where Orca or speech-dispatcher is missing or Orca does
# not start.
# Usage: speech_test.sh KOVELTA WMCLOSE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
launcher=/usr/libexec/at-spi-bus-launcher
generic=/usr/lib/speech-dispatcher-modules/sd_generic
if ! command -v orca >/dev/null || ! command -v speech-dispatcher >/dev/null ||
    [[ ! -x $generic || ! -x $launcher ]] || ! command -v dbus-run-session >/dev/null; then
    echo "SKIP: needs orca, speech-dispatcher, at-spi2-core and dbus"
    exit 77
fi
if [[ -z ${OWN_SESSION_BUS:-} ]]; then
    exec env OWN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
in_own_xvfb "$0" "$@"
own_program_folder "$1"
wmclose=$2

# Orca's and speech-dispatcher's settings, and the sockets, in the test's
# own folders; no sound device is opened (libao's null driver).
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
echo default_driver=null >"$HOME/.libao"
spoken=$work/spoken
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
LanguageDefaultModule "en" "file"
LanguageDefaultModule "ja" "file"
AudioOutputMethod "libao"
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' '\$DATA' >> $spoken"
GenericCmdDependency "printf"
AddVoice "en" "MALE1" "en"
AddVoice "ja" "MALE1" "ja"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ja" "ja" "utf-8"
CONF
# Orca starts speech-dispatcher itself; it is stopped by its pid file.
on_exit 'stop_process "$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null)"'

"$launcher" --launch-immediately &
bus_pid=$!
on_exit 'stop_process "$bus_pid"'
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

mkdir "$work/locales"
for locale in en_US ja_JP; do
    localedef -c -i "$locale" -f UTF-8 "$work/locales/$locale.UTF-8" 2>/dev/null ||
        [[ -d $work/locales/$locale.UTF-8 ]] || fail "localedef could not build $locale.UTF-8"
done
export LOCPATH=$work/locales

# heard_after MARK TEXT: waits up to a second for a line after line MARK of
# what was spoken that holds TEXT.
heard_after() {
    for _ in $(seq 10); do
        tail -n +"$(($1 + 1))" "$spoken" 2>/dev/null | grep -qF -- "$2" && return 0
        sleep 0.1
    done
    return 1
}
lines() { wc -l <"$spoken" 2>/dev/null || echo 0; }

# quiet: returns once Orca has said nothing new for half a second (at most 5 s).
quiet() {
    local before
    for _ in $(seq 10); do
        before=$(lines)
        sleep 0.5
        [[ $(lines) == "$before" ]] && return 0
    done
}

# press MOD+KEY: the modifier held down around the key, as a hand does. Orca
# watches every key on its way to the program, and a chord sent all at once
# can reach the program as the key alone while the machine is busy.
press() {
    local mod=${1%%+*} key=${1#*+}
    case $mod in
        alt) mod=Alt_L ;;
        ctrl) mod=Control_L ;;
    esac
    xdotool keydown "$mod"
    sleep 0.05
    xdotool key "$key"
    sleep 0.05
    xdotool keyup "$mod"
}

# run_in LOCALE FIELD_NAME STEPS...: the program and Orca under LOCALE; a
# click into object 3's name field (heard as FIELD_NAME), then each step,
# KEYS=TEXT, must be heard with TEXT.
run_in() {
    local locale=$1 field=$2 step keys text mark
    shift 2
    : >"$spoken"
    LC_ALL=$locale LANG=$locale "$work/kovelta" &
    pid=$!
    win=$(wait_for_window '^Kovelta$') || fail "$locale: no window appeared"
    LC_ALL=$locale LANG=$locale orca >"$work/orca.log" 2>&1 &
    orca_pid=$!
    on_exit 'stop_process "$orca_pid"'
    for _ in $(seq 200); do
        [[ -s $spoken ]] && break
        sleep 0.1
    done
    if [[ ! -s $spoken ]]; then
        echo "SKIP: Orca did not start or said nothing: $(tail -n 3 "$work/orca.log")"
        exit 77
    fi
    window_geometry "$win"
    local frame_left=$((X + WIDTH - (2535 + 100) / 15))
    local frame_top=$((Y + HEIGHT - (3975 + 100) / 15))
    # Orca may not be listening to the window yet (a sanitized build takes
    # seconds to tell the accessibility bus of its controls), or a window
    # manager may hand the focus to the window's first field as the click
    # arrives: until the field is heard, the focus goes to object 2's field
    # and back, for up to about 20 seconds. Only this wait is that long; each
    # command below must be heard within a second.
    mark=$(lines)
    local row
    for _ in $(seq 20); do
        for row in 1 2; do
            xdotool mousemove "$((frame_left + 607 / 15))" \
                "$((frame_top + (735 + 240 * row) / 15))" click 1
        done
        heard_after "$mark" "$field" && break
    done
    heard_after "$mark" "$field" ||
        fail "$locale: the click into the name field was not heard; Orca said:" "$(cat "$spoken")"
    # Orca finishes saying where the focus went before the first key.
    quiet
    for step in "$@"; do
        keys=${step%%=*}
        text=${step#*=}
        mark=$(lines)
        press "$keys"
        heard_after "$mark" "$text" ||
            fail "$locale: after $keys Orca did not say \"$text\" within a second; it said:" \
                "$(tail -n +"$((mark + 1))" "$spoken")"
    done
    stop_process "$orca_pid"
    # The layout is left unsaved: the program is ended, and the layout it
    # kept for recovery removed, so that the next locale's start offers none.
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    rm -f "$XDG_STATE_HOME"/kovelta/*.recovery
    echo "--- $locale" >>"$work/all-spoken"
    cat "$spoken" >>"$work/all-spoken"
}

# Object 3 starts at (6210, 0), 615 by 375, a box; the room at (15, 15),
# 3000 by 2000.
run_in en_US.UTF-8 "Object 3 name" \
    "alt+Right=Object 3, box, left 6225, top 0, width 615, depth 375" \
    "alt+Home=Object 3, box, left 30, top 0, width 615, depth 375" \
    "alt+Prior=Object 3, box, left 30, top 30, width 615, depth 375" \
    "alt+c=Object 3, box, left 1215, top 30, width 615, depth 375" \
    "alt+t=Object 3, box, left 1335, top -90, width 375, depth 615" \
    "alt+r=Object 3, box, left 1335, top -90, width 615, depth 375" \
    "alt+e=Object 3, ellipse, left 1335, top -90, width 615, depth 375" \
    "ctrl+z=Object 3, box, left 1335, top -90, width 615, depth 375" \
    "ctrl+y=Object 3, ellipse, left 1335, top -90, width 615, depth 375" \
    "alt+l=Object 3, ellipse, left 1485, top -90, width 615, depth 375" \
    "alt+End=Object 3, ellipse, left 2400, top -90, width 615, depth 375"
run_in ja_JP.UTF-8 "オブジェクト3の名前" \
    "alt+Right=オブジェクト3、四角、左 6225、上 0、幅 615、奥行き 375" \
    "alt+Home=オブジェクト3、四角、左 30、上 0、幅 615、奥行き 375" \
    "alt+Prior=オブジェクト3、四角、左 30、上 30、幅 615、奥行き 375" \
    "alt+c=オブジェクト3、四角、左 1215、上 30、幅 615、奥行き 375" \
    "alt+t=オブジェクト3、四角、左 1335、上 -90、幅 375、奥行き 615" \
    "alt+e=オブジェクト3、楕円、左 1335、上 -90、幅 375、奥行き 615" \
    "ctrl+z=オブジェクト3、四角、左 1335、上 -90、幅 375、奥行き 615" \
    "ctrl+y=オブジェクト3、楕円、左 1335、上 -90、幅 375、奥行き 615"
cat "$work/all-spoken"
echo "speech: Orca said each command's new place within a second, in English and Japanese"
