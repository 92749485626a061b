#!/bin/bash
# The benchmarks start as docs/performance.md gives their commands: from another folder,
# without a display and without the variables CTest gives the tests (platform, program
# folder, sources). Each runs a short case and must end with 0.
#   bench-start-test.sh PROGRAM_DIR
set -eu
programs=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/bench-start-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
failed=0
while read -r program arguments; do
    # shellcheck disable=SC2086
    if env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u ZUL_PROGRAM_DIR -u ZUL_SOURCE_DIR \
        "$programs/$program" $arguments >"$tmp/out" 2>&1 </dev/null; then
        echo "ok $program $arguments"
    else
        echo "FAIL: $program $arguments ended with $?" >&2
        tail -n 20 "$tmp/out" | sed 's/^/  /' >&2
        failed=1
    fi
done <<'LIST'
playbackbench timeLineDrag monthOf32Channels:day
devconfigbench
emapbench
logpagebench 2000 5
backupbench 5 20
LIST
exit "$failed"
