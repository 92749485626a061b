#!/bin/sh
# Installs what is missing, builds and starts ZUL on the simulated fleet.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
BIN="${BUILD_DIR:-build}/bin/zul"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: starting ZUL inside a virtual X server (xvfb-run)."
    exec xvfb-run -a "$BIN"
fi
exec "$BIN"
