#!/bin/sh
# Installs what is missing, builds everything with warnings as errors and runs every test.
# Builds in ${BUILD_DIR:-build-test}, apart from run.sh's folder, so neither rebuilds the other.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/check-format.sh
BUILD_DIR=${BUILD_DIR:-build-test}
BUILD_DIR="$BUILD_DIR" ./scripts/build.sh -DZUL_WERROR=ON
cd "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 600
