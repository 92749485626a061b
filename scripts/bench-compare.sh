#!/bin/sh
# Device-model, client-log and start-up benchmarks of a base commit and of this
# checkout, built in Release and run back to back on this machine; prints one
# table with the goals beside the figures.
#
# Usage: scripts/bench-compare.sh [base commit]      (default cb341f1)
# Environment: WORK holds the base's worktree, both build trees and the outputs; a WORK
#   given is used again by the next run and never removed; without it the run makes a
#   folder of its own and removes it (and the worktree) when it ends, however it ends;
#   CURRENT_BUILD (default $WORK/current-build) a Release tree of this checkout to build
#   and use; JOBS (default 4); TABLE_ONLY=1 prints the table again from the outputs of
#   the last run in WORK.
# The base's worktree gets this checkout's bench_models and logbench sources, so
# both sides print the same figures; the start-up driver (zulstartbench) of this
# checkout starts either side's program. Release trees use ccache when present.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BASE=${1:-cb341f1}
if [ -n "${WORK:-}" ]; then
    mkdir -p "$WORK"
else
    if [ "${TABLE_ONLY:-0}" = 1 ]; then
        echo "TABLE_ONLY=1 needs the WORK of the run to print" >&2
        exit 2
    fi
    # A folder of this run alone: two runs on one machine never share or remove each other's.
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/zul-bench-compare.XXXXXX")
    own=1
    cleanup() {
        if [ -d "$WORK/base-src" ]; then
            git -C "$ROOT" worktree remove --force "$WORK/base-src" >/dev/null 2>&1 || true
        fi
        rm -rf "$WORK"
    }
    trap cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
fi
CURRENT_BUILD=${CURRENT_BUILD:-$WORK/current-build}
JOBS=${JOBS:-4}
DEVICES=1000
CHANNELS=64

launcher=""
if command -v ccache >/dev/null 2>&1; then
    launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi

configure() { # source build
    if [ ! -f "$2/build.ninja" ]; then
        cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release $launcher >/dev/null
    fi
}

load_before=-
load_after=-
if [ "${TABLE_ONLY:-0}" != 1 ]; then
if [ ! -d "$WORK/base-src" ]; then
    git -C "$ROOT" worktree add --detach "$WORK/base-src" "$BASE" >/dev/null
fi
cp "$ROOT/tests/bridge/bench_models/bench_models.cpp" "$WORK/base-src/tests/bridge/bench_models/bench_models.cpp"
cp "$ROOT/bridge/tools/logbench.cpp" "$WORK/base-src/bridge/tools/logbench.cpp"

configure "$WORK/base-src" "$WORK/base-build"
configure "$ROOT" "$CURRENT_BUILD"
cmake --build "$WORK/base-build" --parallel "$JOBS" --target bench_models logbench zul program_folder >/dev/null
cmake --build "$CURRENT_BUILD" --parallel "$JOBS" --target bench_models logbench zul program_folder zulstartbench >/dev/null

start="$CURRENT_BUILD/bin/zulstartbench"
"$start" 1 "$CURRENT_BUILD/bin" --devices "$DEVICES" --channels "$CHANNELS" --seed "$WORK/seed" >/dev/null

load_before=$(cut -d' ' -f1 /proc/loadavg)
for side in base current; do
    if [ "$side" = base ]; then build="$WORK/base-build"; else build="$CURRENT_BUILD"; fi
    out="$WORK/$side"
    # Older trees build it into tests/, beside the test programs.
    models=$build/bin/bench_models
    [ -x "$models" ] || models=$build/tests/bench_models
    "$models" "$DEVICES" "$CHANNELS" >"$out-models.txt" 2>/dev/null || true
    "$build/bin/logbench" 1000000 200000 >"$out-log.txt" 2>/dev/null || true
    "$start" 5 "$build/bin" >"$out-start-empty.txt" 2>/dev/null || true
    "$start" 5 "$build/bin" --devices "$DEVICES" --channels "$CHANNELS" --seed "$WORK/seed" \
        >"$out-start.txt" 2>/dev/null || true
done
load_after=$(cut -d' ' -f1 /proc/loadavg)
echo "$load_before $load_after" >"$WORK/load.txt"
fi
read -r load_before load_after <"$WORK/load.txt" || true

# pick FILE SED-EXPRESSION: the first figure the expression prints, or "-".
pick() {
    value=$(sed -n "$2" "$1" 2>/dev/null | head -n 1)
    echo "${value:--}"
}

row() { # what goal base-figure current-figure
    printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$4"
}

figure() { # side what
    m="$WORK/$1-models.txt"
    l="$WORK/$1-log.txt"
    s="$WORK/$1-start.txt"
    e="$WORK/$1-start-empty.txt"
    case "$2" in
    treeGui) pick "$m" 's/.*first add to the last connect: \([0-9]*\) ms.*/\1 ms/p' ;;
    treeCpu) pick "$m" 's/.*last connect: [0-9]* ms (goal < 1000 ms), \([0-9]*\) ms of it on the processor.*/\1 ms/p' ;;
    treeStall) pick "$m" 's/.*last connect: .*; longest stall \([0-9.]*\) ms.*/\1 ms/p' ;;
    treeMem) pick "$m" 's/.*with every tree filled: \([0-9]*\) MB.*/\1 MB/p' ;;
    sweepGui) pick "$m" 's/.*sweep GUI-thread time: \([0-9]*\) ms.*/\1 ms/p' ;;
    sweepStall) pick "$m" 's/.*sweep GUI-thread time: .*longest stall \([0-9.]*\) ms.*/\1 ms/p' ;;
    logFirst) pick "$l" 's/.*"first page, all rows": CSqlLogManager first page \([0-9.]*\) ms.*next page \([0-9.]*\) ms.*/\1 \/ \2 ms/p' ;;
    logLast) pick "$l" 's/.*"first page, last day only.*CSqlLogManager first page \([0-9.]*\) ms.*/\1 ms/p' ;;
    logInsert) pick "$l" 's/.*ratio CSqlLogManager \/ sqlite3 shell: \([0-9.]*\).*/\1/p' ;;
    startEmpty) pick "$e" 's/.*median \([0-9]*\) ms.*/\1 ms/p' ;;
    start) pick "$s" 's/.*in the store: .*median \([0-9]*\) ms.*/\1 ms/p' ;;
    startMem) pick "$s" 's/.*at the main window: median \([0-9]*\) MB.*/\1 MB/p' ;;
    startFilled) pick "$s" 's/.*every tree filled (.*resident memory median \([0-9]*\) MB.*/\1 MB/p' ;;
    esac
}

echo "Release builds; base $BASE, current $(git -C "$ROOT" rev-parse --short HEAD); load average $load_before before, $load_after after the runs, $(nproc) cores"
echo
row "what" "goal" "before ($BASE)" "after"
row "---" "---" "---" "---"
for item in \
    "treeGui|trees, $DEVICES devices x $CHANNELS channels added and connected: GUI-thread time|< 1000 ms" \
    "treeCpu|  of it on the processor|" \
    "treeStall|  longest GUI stall (heartbeat)|<= 16 ms" \
    "treeMem|  resident memory, every tree filled (bench_models)|< 400 MB" \
    "sweepGui|status sweep: GUI-thread time|< 300 ms" \
    "sweepStall|  longest GUI stall|<= 16 ms" \
    "logFirst|client log, 1,000,000 rows: first / next page|< 20 ms" \
    "logLast|  page whose matches lie in the last day|< 20 ms" \
    "logInsert|  inserts, ours / sqlite3 shell (same batches, same index)|>= 1" \
    "startEmpty|start to the main window, empty store (median of 5)|" \
    "start|start to the main window, $DEVICES devices stored (median of 5)|< 500 ms" \
    "startMem|  resident memory at the main window|< 150 MB" \
    "startFilled|  resident memory, every tree filled (zul)|< 400 MB"; do
    key=${item%%|*}
    rest=${item#*|}
    what=${rest%%|*}
    goal=${rest#*|}
    row "$what" "$goal" "$(figure base "$key")" "$(figure current "$key")"
done
echo
if [ -n "${own:-}" ]; then
    echo "Outputs removed with $WORK (give WORK to keep them)"
else
    echo "Outputs: $WORK/{base,current}-{models,log,start,start-empty}.txt"
fi
