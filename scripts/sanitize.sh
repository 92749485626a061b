#!/bin/sh
# Checked run with clang, AddressSanitizer and UndefinedBehaviorSanitizer (every report
# fatal) in ${SAN_BUILD_DIR:-build-san}.
#   scripts/sanitize.sh fuzz [seconds] [harness...]
#                                       builds the fuzz harnesses with libFuzzer and runs
#                                       each for the given seconds (30 by default) on a
#                                       copy of its corpus; without names, the file and
#                                       store readers' harnesses (fuzz_configpages, which
#                                       builds every configuration page, runs when named)
#   scripts/sanitize.sh tests           builds the program, the bridge and model tests and
#                                       the hostile-input tests (map and decoder scheme files,
#                                       the store, plate lists), and runs those tests
#                                       (LeakSanitizer included)
# Only what the chosen part needs is built. FUZZ_JOBS sets the parallel builds and how many
# harnesses run at once (2).
set -eu
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
cd "$(dirname "$0")/.."
part=${1:-fuzz}
seconds=${2:-30}
dir=${SAN_BUILD_DIR:-build-san}
jobs=${FUZZ_JOBS:-2}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen
if [ "$part" = fuzz-one ]; then
    # One harness ($2) for $3 seconds on a fresh copy of its corpus; the end of its log is
    # shown, all of it when it stops on a finding.
    f=$2
    corpus="$dir/fuzz/corpus-${f#fuzz_}"
    rm -rf "$corpus"
    mkdir -p "$corpus"
    cp tests/fuzz/corpus/"${f#fuzz_}"/* "$corpus"/
    case "$f" in
    fuzz_store) maxlen=32768 ;;
    fuzz_projects) maxlen=8192 ;;
    fuzz_configpages) maxlen=4096 ;;
    *) maxlen=65536 ;;
    esac
    # Its home, runtime and temporary folders are its own, in the build folder, and go with it:
    # the harness leaves nothing elsewhere (Qt's runtime folder, say).
    run="$(cd "$dir/fuzz" && pwd)/run-${f#fuzz_}"
    rm -rf "$run"
    mkdir -p "$run/home" "$run/tmp" "$run/runtime"
    chmod 700 "$run/runtime"
    if (cd "$dir/fuzz" && HOME="$run/home" XDG_CONFIG_HOME="$run/home/.config" XDG_DATA_HOME="$run/home/.local/share" \
        XDG_CACHE_HOME="$run/home/.cache" XDG_RUNTIME_DIR="$run/runtime" TMPDIR="$run/tmp" \
        ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" ./"$f" -max_total_time="$3" \
        -max_len="$maxlen" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 "corpus-${f#fuzz_}" \
        2>"$f.log"); then
        rm -rf "$run"
        echo "== $f: $3 s"
        tail -n 12 "$dir/fuzz/$f.log"
        exit 0
    fi
    echo "== $f: FAILED"
    tail -n 80 "$dir/fuzz/$f.log"
    exit 1
fi
./scripts/install-deps.sh
# Line tables are enough for the reports' stack traces and compile in far less time than
# full debug information.
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DZUL_SANITIZE=ON -DZUL_LIBFUZZER=ON -DZUL_UNITY=ON >/dev/null
fuzzers="fuzz_settings fuzz_skin fuzz_version fuzz_previewxml fuzz_fleet fuzz_store fuzz_map fuzz_decoderxml \
fuzz_platelist fuzz_projects"
if [ "$part" = fuzz ] && [ $# -gt 2 ]; then
    shift 2
    fuzzers="$*"
fi
case "$part" in
fuzz)
    # shellcheck disable=SC2086
    cmake --build "$dir" --parallel "$jobs" --target $fuzzers
    # shellcheck disable=SC2086
    printf '%s\n' $fuzzers | xargs -P "$jobs" -I{} "$self" fuzz-one {} "$seconds"
    ;;
tests)
    tests="tst_hostilefiles tst_bridgeconfig tst_bridgedevices tst_bridgedispatch tst_bridgemedia \
tst_bridgepreview tst_bridgereactions tst_bridgetexts tst_modelalarm tst_modelchannels tst_modelsearch \
tst_modelstatus tst_modeltree tst_sqllog tst_mapfile tst_mapgeometry tst_decoderschemefile tst_videowall tst_pyxstore \
tst_platelists tst_numberfields tst_fancymessagebox"
    # shellcheck disable=SC2086
    cmake --build "$dir" --parallel "$jobs" --target zul program_folder $tests
    regex=$(echo "$tests" | tr -s ' \n' '|' | sed 's/|$//')
    (cd "$dir" && ctest --output-on-failure --parallel "$jobs" --timeout 1800 -R "^($regex)\$")
    ;;
*)
    echo "usage: $0 fuzz [seconds] [harness...] | tests" >&2
    exit 2
    ;;
esac
