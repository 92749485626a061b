#!/bin/sh
# Installs what is missing, builds the program folder (the programs, skin, translations and
# sounds, no tests) and starts ZUL on the simulated fleet.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
BUILD_DIR="$BUILD_DIR" TARGETS="zul quillon program_folder" ./scripts/build.sh
BIN="$BUILD_DIR/bin/zul"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$BIN"
fi
# No display: a virtual X server of 1920x1080, told about on this terminal.
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" sh -c '
cat <<MSG
No display is set: ZUL runs in a virtual X server on display $DISPLAY (1920x1080),
reached with the authority file $XAUTHORITY.
To look at it:
  a picture:  XAUTHORITY=$XAUTHORITY DISPLAY=$DISPLAY xwd -root -silent | convert xwd:- zul.png
              (xwd: apt-get install x11-apps; convert: apt-get install imagemagick),
              or start ZUL with ZUL_TEST_SCRIPT="shot zul.png" to save the main window;
  live:       x11vnc -display $DISPLAY -auth $XAUTHORITY -localhost -nopw  (apt-get install x11vnc), then a VNC
              viewer on localhost:5900.
To end it: close ZUL there, or press Ctrl+C here.
MSG
exec "$1"' zul-run "$BIN"
