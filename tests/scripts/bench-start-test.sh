#!/bin/bash
# The benchmarks start as docs/performance.md gives their commands: from another folder,
# without a display and without the variables CTest gives the tests (platform, program
# folder, sources). Each runs a short case and must end with 0, prints no debug line
# while QT_LOGGING_RULES asks for none, and no warning among its figures (the message
# pattern marks each debug and warning line; Qt Test marks its own).
#   bench-start-test.sh PROGRAM_DIR
set -eu
programs=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/bench-start-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
failed=0
marker=ZUL-DEBUG-LINE
warning=ZUL-WARNING-LINE
pattern="%{if-debug}$marker %{endif}%{if-warning}$warning %{endif}%{if-category}%{category}: %{endif}%{message}"
while read -r program arguments; do
    status=0
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u ZUL_PROGRAM_DIR -u ZUL_SOURCE_DIR \
        -u QT_LOGGING_RULES -u QT_LOGGING_CONF QT_MESSAGE_PATTERN="$pattern" \
        "$programs/$program" $arguments >"$tmp/out" 2>&1 </dev/null || status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL: $program $arguments ended with $status" >&2
        tail -n 20 "$tmp/out" | sed 's/^/  /' >&2
        failed=1
    elif grep -q -e "$marker" -e '^QDEBUG ' "$tmp/out"; then
        echo "FAIL: $program $arguments printed $(grep -c -e "$marker" -e '^QDEBUG ' "$tmp/out") debug lines unasked" >&2
        grep -e "$marker" -e '^QDEBUG ' "$tmp/out" | head -n 5 | sed 's/^/  /' >&2
        failed=1
    elif grep -q -e "$warning" -e '^QWARN ' "$tmp/out"; then
        echo "FAIL: $program $arguments printed $(grep -c -e "$warning" -e '^QWARN ' "$tmp/out") warnings" >&2
        grep -e "$warning" -e '^QWARN ' "$tmp/out" | head -n 5 | sed 's/^/  /' >&2
        failed=1
    else
        echo "ok $program $arguments"
    fi
done <<'LIST'
playbackbench timeLineDrag monthOf32Channels:day
devconfigbench
emapbench
logpagebench 2000 5
backupbench 5 20
bench_models 20 8
platebench 2
bridgebench 2000
logbench 2000 2000
schedulebench 1
panegridbench 1
realplaybench 1
toursbench 1
LIST
exit "$failed"
