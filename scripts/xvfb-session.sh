#!/bin/sh
# Runs a program in a virtual X server of its own (1920x1080) and tells this terminal how
# to look at it. The server runs in a session of its own, so Ctrl+C on the terminal
# reaches the program only; a signal to this script is passed on to the program. The
# server ends only after the program has, so the program shuts down in order.
# The program is followed through its own restarts: it and every copy it starts carry
# ZUL_SESSION (this session's folder), and while a process carrying it runs a program of
# the program's own folder (ZUL restarted after a language or skin change, Quillon
# restoring data and the ZUL it starts again), the server stays and signals go to it.
# The script ends with the status of the last one to end: the one it started tells its
# status itself; later ones append "PID STATUS" to the folder's file "status" as they end.
# Usage: xvfb-session.sh PROGRAM [ARGUMENT...]
set -eu
. "$(dirname "$0")/default-signals.sh"
work=$(mktemp -d)
xpid=
cleanup() {
    if [ -n "$xpid" ]; then
        kill "$xpid" 2>/dev/null || :
        wait "$xpid" 2>/dev/null || :
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The folder of the program, by which its copies are told from other processes that
# inherit the variable (a file manager it opens, a D-Bus daemon started for it).
path=$(command -v "$1") || {
    echo "No such program: $1" >&2
    exit 127
}
path=$(readlink -f "$path")
folder=${path%/*}

# The server picks a free display and writes its number once it takes connections.
: >"$work/display"
XAUTHORITY=$work/Xauthority
: >"$XAUTHORITY"
cookie=$(mcookie)
# -noreset: ZUL restarting (or Quillon starting it) leaves the server without clients for a
# moment; a reset then would refuse the new program.
setsid Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset -auth "$XAUTHORITY" \
    3>"$work/display" 2>"$work/xvfb.log" </dev/null &
xpid=$!
until [ "$(wc -l <"$work/display")" -ge 1 ]; do
    if ! kill -0 "$xpid" 2>/dev/null; then
        cat "$work/xvfb.log" >&2
        echo "The virtual X server did not start." >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=:$(head -n 1 "$work/display")
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
export DISPLAY XAUTHORITY
mkdir "$work/session"

cat <<MSG
No display is set: $(basename "$1") runs in a virtual X server on display $DISPLAY (1920x1080).
Its authority file: $XAUTHORITY
To look at it:
  a picture:  XAUTHORITY=$XAUTHORITY ffmpeg -v error -f x11grab -i $DISPLAY -frames:v 1 -y zul.png
              or start ZUL with ZUL_TEST_SCRIPT="shot zul.png" to save the main window;
  live:       x11vnc -display $DISPLAY -auth $XAUTHORITY -localhost -nopw  (apt-get install x11vnc), then a VNC
              viewer on localhost:5900.
To end it: close it there, or press Ctrl+C here (the X server ends after it). When it restarts
itself, the server stays for the new one.
MSG

# The processes of this session that run a program of the folder, one per line.
followed() {
    grep -lzxF "ZUL_SESSION=$work/session" /proc/[0-9]*/environ 2>/dev/null | while read -r environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        exe=$(readlink "/proc/$pid/exe" 2>/dev/null) || continue
        [ "${exe%/*}" = "$folder" ] && echo "$pid"
    done || :
}

# The followed processes, looked for with Ctrl+C on the terminal ignored: a look cut short
# would find none and end the server under them.
look() { (trap '' INT TERM HUP && followed); }

# Signals go to the program while it runs, then to the processes followed; the number of
# the last one passed on stands for the status of a process that ends by it untold.
signal=
pass() { # name number
    signal=$2
    if kill -0 "$program" 2>/dev/null; then
        kill "-$1" "$program" 2>/dev/null || :
    else
        for pid in $(look); do kill "-$1" "$pid" 2>/dev/null || :; done
    fi
}

# A program started in the background would ignore SIGINT; it gets the default back.
env --default-signal=INT,QUIT ZUL_SESSION="$work/session" "$@" &
program=$!
# Ctrl+C reaches the program from the terminal as well; it ends on the first signal.
trap 'pass INT 2' INT
trap 'pass TERM 15' TERM
trap 'pass TERM 15' HUP
# wait returns early when a signal is trapped; the program is waited for until it has ended.
status=0
while :; do
    wait "$program" && status=0 || status=$?
    kill -0 "$program" 2>/dev/null || break
done

# Its copies, until none runs: looked for each second (a look reads every process's
# environment, some 50 ms of system time); a pause is a waited job, so a signal is passed
# on at once.
# The looks go to files, not through a command substitution, whose read a signal cuts
# short: a look that seemed to find nothing would end the server under a running copy.
: >"$work/last"
while :; do
    look >"$work/followed" || continue
    [ -s "$work/followed" ] || break
    mv "$work/followed" "$work/last"
    sleep 1 &
    wait $! || :
done
if [ -s "$work/last" ]; then
    told=
    for pid in $(cat "$work/last"); do
        line=$(grep "^$pid " "$work/session/status" 2>/dev/null | tail -n 1) || :
        [ -n "$line" ] && told=${line#* }
    done
    if [ -n "$told" ]; then
        status=$told
    elif [ -n "$signal" ]; then
        status=$((128 + signal))
    else
        echo "$(basename "$1") ended without telling its exit status." >&2
        status=1
    fi
fi
trap - INT TERM HUP
exit "$status"
