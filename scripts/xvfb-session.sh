#!/bin/sh
# Runs a program in a virtual X server of its own (1920x1080) and tells this terminal how
# to look at it. The server runs in a session of its own, so Ctrl+C on the terminal
# reaches the program only; a signal to this script is passed on to the program. The
# server ends only after the program has, so the program shuts down in order.
# Usage: xvfb-session.sh PROGRAM [ARGUMENT...]; ends with the program's exit status.
set -eu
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

# The server picks a free display and writes its number once it takes connections.
: >"$work/display"
XAUTHORITY=$work/Xauthority
: >"$XAUTHORITY"
cookie=$(mcookie)
setsid Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -auth "$XAUTHORITY" \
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

cat <<MSG
No display is set: $(basename "$1") runs in a virtual X server on display $DISPLAY (1920x1080),
reached with the authority file $XAUTHORITY.
To look at it:
  a picture:  XAUTHORITY=$XAUTHORITY DISPLAY=$DISPLAY xwd -root -silent | convert xwd:- zul.png
              (xwd: apt-get install x11-apps; convert: apt-get install imagemagick),
              or start ZUL with ZUL_TEST_SCRIPT="shot zul.png" to save the main window;
  live:       x11vnc -display $DISPLAY -auth $XAUTHORITY -localhost -nopw  (apt-get install x11vnc), then a VNC
              viewer on localhost:5900.
To end it: close it there, or press Ctrl+C here (the X server ends after it).
MSG

# A program started in the background would ignore SIGINT; it gets the default back.
env --default-signal=INT,QUIT "$@" &
program=$!
# Ctrl+C reaches the program from the terminal as well; it ends on the first signal.
trap 'kill -INT "$program" 2>/dev/null || :' INT
trap 'kill -TERM "$program" 2>/dev/null || :' TERM
trap 'kill -TERM "$program" 2>/dev/null || :' HUP
# wait returns early when a signal is trapped; the program is waited for until it has ended.
status=0
while :; do
    wait "$program" && status=0 || status=$?
    kill -0 "$program" 2>/dev/null || break
done
trap - INT TERM HUP
exit "$status"
