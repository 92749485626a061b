#!/bin/sh
# Installs what is missing, builds everything with warnings as errors and runs every test.
# Builds in ${BUILD_DIR:-build-test}, apart from run.sh's folder, so neither rebuilds the other.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/check-format.sh
BUILD_DIR=${BUILD_DIR:-build-test}
# Optimised less than the program (-O1 compiles in a third less time) and without debug
# information, which takes a third of the compile time.
BUILD_DIR="$BUILD_DIR" ./scripts/build.sh -DZUL_WERROR=ON -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O1 -DNDEBUG"
top=$(pwd)
cd "$BUILD_DIR"
# The tests' temporary folders (each test program's /tmp, as root) are in test-tmp, emptied
# first, and every process the suite starts carries a mark: what is left of either once it
# ends is named, ended and removed, and fails the run.
# (The test_homes fixture makes the folder, open to every account.)
tmp=$(pwd)/test-tmp
"$top/scripts/leftovers.sh" "$tmp" none >/dev/null || true
mark=zul-suite-$$-$(date +%s%N)
status=0
# Many tests mostly wait (on the library's clock, Xvfb, child programs): twice as many at once
# as there are processors keeps the processors busy.
ZUL_SUITE_MARK="$mark" QT_QPA_PLATFORM=offscreen \
    ctest --output-on-failure --parallel "${TEST_JOBS:-$(($(nproc) * 2))}" --timeout 600 || status=$?
"$top/scripts/leftovers.sh" "$tmp" "$mark" || status=1
exit "$status"
