#!/bin/sh
# Checked run with clang, AddressSanitizer and UndefinedBehaviorSanitizer (every report
# fatal) in ${SAN_BUILD_DIR:-build-san}.
#   scripts/sanitize.sh fuzz [seconds]  builds the fuzz harnesses with libFuzzer and runs
#                                       each for the given seconds (30 by default) on a
#                                       copy of its corpus
#   scripts/sanitize.sh tests           builds the program, the bridge and model tests and
#                                       the hostile-input tests (map and decoder scheme files,
#                                       the store, plate lists), and runs those tests
#                                       (LeakSanitizer included)
# Only what the chosen part needs is built. FUZZ_JOBS sets the parallel builds and harness runs (2).
set -eu
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
cd "$(dirname "$0")/.."
part=${1:-fuzz}
seconds=${2:-30}
dir=${SAN_BUILD_DIR:-build-san}
jobs=${FUZZ_JOBS:-2}
if [ "$part" = fuzz-one ]; then
    # One harness ($2) for $3 seconds on a copy of its corpus; its log is shown when it fails.
    f=$2
    seconds=$3
    corpus="$dir/fuzz/corpus-${f#fuzz_}"
    rm -rf "$corpus"
    mkdir -p "$corpus"
    cp tests/fuzz/corpus/"${f#fuzz_}"/* "$corpus"/
    maxlen=65536
    [ "$f" = fuzz_store ] && maxlen=32768
    [ "$f" = fuzz_projects ] && maxlen=8192
    if (cd "$dir/fuzz" && ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1}:detect_leaks=0" \
        UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" QT_QPA_PLATFORM=offscreen \
        ./"$f" -max_total_time="$seconds" -max_len="$maxlen" -timeout=20 -rss_limit_mb=4096 \
        -print_final_stats=1 "corpus-${f#fuzz_}" 2>"$f.log"); then
        echo "== $f: $seconds s"
        tail -n 12 "$dir/fuzz/$f.log"
        exit 0
    fi
    echo "== $f: FAILED"
    tail -n 80 "$dir/fuzz/$f.log"
    exit 1
fi
./scripts/install-deps.sh
# -O1 with line tables only: reports name files and lines, and the build takes far less time.
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only -DNDEBUG" \
    -DZUL_SANITIZE=ON -DZUL_LIBFUZZER=ON >/dev/null
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
fuzzers="fuzz_settings fuzz_skin fuzz_version fuzz_previewxml fuzz_fleet fuzz_store fuzz_map fuzz_decoderxml \
fuzz_platelist fuzz_projects"
case "$part" in
fuzz)
    # shellcheck disable=SC2086
    cmake --build "$dir" --parallel "$jobs" --target $fuzzers
    # The harnesses run side by side, as many at once as there are build jobs.
    # shellcheck disable=SC2086
    printf '%s\n' $fuzzers | xargs -P "$jobs" -I '{}' "$self" fuzz-one '{}' "$seconds"
    ;;
tests)
    tests="tst_hostilefiles tst_bridgeconfig tst_bridgedevices tst_bridgedispatch tst_bridgemedia \
tst_bridgepreview tst_bridgereactions tst_bridgetexts tst_modelalarm tst_modelchannels tst_modelsearch \
tst_modelstatus tst_modeltree tst_sqllog tst_mapfile tst_mapgeometry tst_decoderschemefile tst_videowall tst_pyxstore \
tst_platelists"
    # shellcheck disable=SC2086
    cmake --build "$dir" --parallel "$jobs" --target zul program_folder $tests
    regex=$(echo "$tests" | tr -s ' \n' '|' | sed 's/|$//')
    (cd "$dir" && ctest --output-on-failure --parallel "$jobs" --timeout 1800 -R "^($regex)\$")
    ;;
*)
    echo "usage: $0 fuzz [seconds] | tests" >&2
    exit 2
    ;;
esac
