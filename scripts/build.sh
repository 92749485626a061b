#!/bin/sh
# Configures and builds ZUL into ${BUILD_DIR:-build} with ${JOBS:-$(nproc)} jobs.
# TARGETS (space-separated) limits the build to those targets; extra arguments go to cmake.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
if [ -n "${TARGETS:-}" ]; then
    # shellcheck disable=SC2086
    cmake --build "$BUILD_DIR" --parallel "$JOBS" --target $TARGETS
else
    cmake --build "$BUILD_DIR" --parallel "$JOBS"
fi
