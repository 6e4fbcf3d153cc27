#!/usr/bin/env bash
# Printout in the real program goes through a real CUPS: a cupsd of this
# test's own (configuration, spool, logs and socket in a temporary folder, so
# that a system CUPS is left alone) with a cups-pdf queue as the default
# printer. The PDF that cups-pdf writes must show the plan: the objects, the
# data panel and the wall where the window has them. A queue that refuses jobs
# must get the user a message, and no page.
# Usage: printing_test.sh KOVELTA WMCLOSE
set -euo pipefail

# cups-pdf runs as root (it writes its files as the job's owner), so only a
# cupsd started by root can run it.
if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: the CUPS printing test starts its own cupsd and needs root"
    exit 77
fi
# cups-pdf reads its settings only from /etc/cups. The test runs in a mount
# namespace of its own, where a folder of the test's is mounted over
# /etc/cups; the mount vanishes with the test's last process, however it
# ends, and the real /etc/cups is never written. Where no such namespace can
# be had (in a chroot, say), it skips.
if [[ -z ${KOVELTA_OWN_MOUNTS:-} ]]; then
    if ! why=$(unshare -m --propagation private true 2>&1); then
        echo "SKIP: no mount namespace of its own for /etc/cups here: $why"
        exit 77
    fi
    exec env KOVELTA_OWN_MOUNTS=1 unshare -m --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
in_own_xvfb "$0" "$@"
kovelta=$1
wmclose=$2

for tool in /usr/sbin/cupsd lpadmin lpstat cupsreject pdftoppm /usr/lib/cups/backend/cups-pdf; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[[ -r $ppd ]] || fail "$ppd is missing (printer-driver-cups-pdf)"

work=$(mktemp -d /tmp/kovelta-printing.XXXXXX)
# CUPS runs its filters as the user lp, which must reach the spool inside.
chmod 755 "$work"
queue="kovelta-e2e-$$"
# cups-pdf's settings file is named after the part of the device URI after
# "cups-pdf:/", in the folder mounted over /etc/cups.
pdfconf="$work/etc-cups/cups-pdf-$queue.conf"
export CUPS_SERVER="$work/cups.sock"
# Every CUPS command and the program see this test's CUPS only: no user's
# ~/.cups/lpoptions or client.conf (HOME is the test's), no PRINTER.
export HOME="$work/home"
unset PRINTER LPDEST
cupsd_pid=""
kovelta_pid=""

cleanup() {
    if [[ $exit_status -ne 0 && -d $work/log ]]; then
        echo "--- cupsd log (end)" >&2
        tail -n 30 "$work/log/error_log" >&2 2>/dev/null || true
        echo "--- cups-pdf log (end)" >&2
        tail -n 15 "$work/log/cups-pdf-${queue}_log" >&2 2>/dev/null || true
    fi
    if [[ -n $kovelta_pid ]] && kill -0 "$kovelta_pid" 2>/dev/null; then
        kill "$kovelta_pid" 2>/dev/null || true
    fi
    if [[ -n $cupsd_pid ]]; then
        kill "$cupsd_pid" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "$cupsd_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$cupsd_pid" 2>/dev/null && kill -9 "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    umount /etc/cups 2>/dev/null || true
    rm -rf "$work"
}
# Interrupted, it still stops its cupsd and removes its files.
on_exit cleanup

# --- A cupsd of our own.
mkdir -p "$work"/{etc,etc-cups,spool/tmp,cache,state,log,out,cups-pdf-spool,home}
mount --bind "$work/etc-cups" /etc/cups || fail "could not mount over /etc/cups"
cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
User lp
Group lp
SystemGroup root lpadmin
CONF
cat >"$work/etc/cupsd.conf" <<CONF
LogLevel debug
Listen $CUPS_SERVER
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
cat >"$pdfconf" <<CONF
Out $work/out
AnonDirName $work/out
Spool $work/cups-pdf-spool
Log $work/log
GSTmp $work/spool/tmp
DecodeHexStrings 1
LogType 7
CONF

/usr/sbin/cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" \
    >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!
running=""
for _ in $(seq 100); do
    kill -0 "$cupsd_pid" 2>/dev/null || fail "cupsd exited: $(cat "$work/log/cupsd.out")"
    if lpstat -r 2>/dev/null | grep -q 'is running'; then
        running=1
        break
    fi
    sleep 0.1
done
[[ -n $running ]] || fail "cupsd did not start listening on $CUPS_SERVER"

lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" 2>"$work/log/lpadmin.out" ||
    fail "lpadmin could not add the queue: $(cat "$work/log/lpadmin.out")"
lpadmin -d "$queue"
[[ $(lpstat -d) == *"$queue"* ]] || fail "$queue is not the default printer: $(lpstat -d)"

# --- The program, seeing only our CUPS (HOME and PRINTER as above).
"$kovelta" &
kovelta_pid=$!
win=$(wait_for_window '^Kovelta$') || fail "no window appeared"
window_geometry "$win"

# other_window IDS...: the first visible window of the program not among IDS.
other_window() {
    local exclude=" $* " id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --pid "$kovelta_pid" 2>/dev/null); do
            if [[ $exclude != *" $id "* ]]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# printout: Menu, then its last item, Printout, then Yes (Return, the default)
# to the question. Leaves the menu's and the question's window ids in POPUP
# and QUESTION.
printout() {
    xdotool mousemove $((X + 20)) $((Y + 8)) click 1
    POPUP=$(other_window "$win") || fail "the menu did not open"
    eval "$(xdotool getwindowgeometry --shell "$POPUP" | sed 's/^/MENU_/')"
    xdotool mousemove $((MENU_X + 30)) $((MENU_Y + MENU_HEIGHT - 12)) click 1
    QUESTION=$(other_window "$win" "$POPUP") || fail "Printout asked no question"
    timeout 10 xdotool windowfocus --sync "$QUESTION" key Return ||
        fail "could not answer the question"
}

# jobs_done: the number of jobs CUPS has completed.
jobs_done() { lpstat -W completed -o "$queue" 2>/dev/null | wc -l; }

printout
first_windows="$POPUP $QUESTION"
pdf=""
for _ in $(seq 200); do
    if [[ $(jobs_done) -ge 1 ]]; then
        pdf=$(find "$work/out" -name '*.pdf' -size +0 | head -n 1)
        [[ -n $pdf ]] && break
    fi
    sleep 0.2
done
[[ -n $pdf ]] || fail "no PDF arrived from cups-pdf (jobs: $(lpstat -W all -o "$queue"))"

# --- The page at 96 dpi, where a pixel of the window printed at its true
# size is a pixel of the page. The plan is the area that is not white.
pdftoppm -r 96 -png -singlefile "$pdf" "$work/page"
box_geometry=$(convert "$work/page.png" -fuzz 2% -format '%@' info:)
[[ $box_geometry =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] ||
    fail "no plan on the page ($box_geometry)"
read -r plan_w plan_h left top <<<"${BASH_REMATCH[*]:1}"
((plan_w >= 536 && plan_w <= 539 && plan_h >= 358 && plan_h <= 361)) ||
    fail "the plan is ${plan_w}x${plan_h} on the page, not its true size of 537x359"

# near X Y R,G,B: the page's pixel at plan position X, Y has about this colour.
near() {
    local seen r g b er eg eb d
    seen=$(pixel $((left + $1)) $((top + $2)) "$work/page.png")
    IFS=, read -r r g b <<<"$seen"
    IFS=, read -r er eg eb <<<"$3"
    for d in $((r - er)) $((g - eg)) $((b - eb)); do
        ((d >= -12 && d <= 12)) || fail "at $1,$2 the page shows $seen, expected $3"
    done
}
# Objects 0 to 5 along the top, 6 to 11 below them, from the right edge in
# 41-pixel steps; their middles show the palette colours.
palette=(255,224,192 255,192,128 255,128,0 192,64,0 128,64,0 128,64,64
    255,255,192 255,255,128 255,255,0 192,192,0 128,128,0 64,64,0)
for i in $(seq 0 11); do
    k=$((i % 6))
    near $((537 - 41 * (k + 1) + 20)) $((i < 6 ? 12 : 37)) "${palette[$i]}"
done
# The data panel: object 5's name field (its right end, past the text).
near 427 216 128,64,64
# The left wall, 3 pixels wide around x = 1, in the dark drawing colour.
near 1 60 0,0,0

# --- A queue that refuses jobs: the user is told, and no page comes out.
cupsreject "$queue"
done_before=$(jobs_done)
printout
message=$(other_window "$win" $first_windows "$POPUP" "$QUESTION") ||
    fail "a refused print job told the user nothing"
timeout 10 xdotool windowfocus --sync "$message" key Return || fail "could not close the message"
[[ $(jobs_done) -eq $done_before ]] || fail "a job was printed although the queue refuses them"
[[ $(find "$work/out" -name '*.pdf' | wc -l) -eq 1 ]] || fail "a second PDF appeared"

"$wmclose" "$win"
status=0
wait_for_exit "$kovelta_pid" || status=$?
kovelta_pid=""
[[ $status -eq 0 ]] || fail "exit status $status after closing"
echo "printing: the plan reached cups-pdf at its true size; a refused job was reported"
