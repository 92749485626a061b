#!/bin/sh
# Installs what is missing, builds the program folder (the programs, skin, translations and
# sounds, no tests) and starts ZUL on the simulated fleet.
set -eu
. "$(dirname "$0")/default-signals.sh"
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
BUILD_DIR="$BUILD_DIR" TARGETS="zul quillon program_folder" ./scripts/build.sh
BIN="$BUILD_DIR/bin/zul"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$BIN"
fi
# No display: a virtual X server of 1920x1080, told about on this terminal, kept while ZUL
# restarts itself or Quillon restores; Ctrl+C ends ZUL first and the server after it.
exec ./scripts/xvfb-session.sh "$BIN"
