#!/bin/bash
# scripts/sanitize.sh runs a fuzz harness with home, runtime and temporary folders of its own in
# the build folder, removed when it ends: what the harness makes there (Qt's runtime folder,
# temporary files) is left neither in the caller's temporary folder nor in its home. With the
# build folder given relative to the tree and as an absolute path.
# Usage: fuzz-run-test.sh SANITIZE_SCRIPT
set -eu
script=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-run-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
tree=$tmp/tree
mkdir -p "$tree/scripts" "$tree/tests/fuzz/corpus/fake" "$tmp/outer" "$tmp/home"
cp "$script" "$tree/scripts/sanitize.sh"
echo seed >"$tree/tests/fuzz/corpus/fake/seed"
for dir in build-san "$tree/build-abs"; do
    case "$dir" in
    /*) build=$dir ;;
    *) build=$tree/$dir ;;
    esac
    mkdir -p "$build/fuzz"
    # A harness that makes what a Qt program makes where its environment says.
    cat >"$build/fuzz/fuzz_fake" <<'HARNESS'
#!/bin/sh
set -eu
env >seen
echo made >"${TMPDIR:-/tmp}/made-by-fake"
mkdir -p "${XDG_RUNTIME_DIR:-${TMPDIR:-/tmp}/runtime-fake}/made"
mkdir -p "$HOME/.config" && echo made >"$HOME/.config/made-by-fake"
HARNESS
    chmod +x "$build/fuzz/fuzz_fake"
    (cd "$tree" && env -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME \
        TMPDIR="$tmp/outer" HOME="$tmp/home" SAN_BUILD_DIR="$dir" sh scripts/sanitize.sh fuzz-one fuzz_fake 1) \
        >"$tmp/told" 2>&1 || fail "$dir: the harness's run failed: $(cat "$tmp/told")"
    [ -z "$(ls -A "$tmp/outer")" ] || fail "$dir: left in the caller's temporary folder: $(ls -A "$tmp/outer")"
    [ -z "$(ls -A "$tmp/home")" ] || fail "$dir: left in the caller's home: $(ls -A "$tmp/home")"
    for variable in TMPDIR HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME; do
        value=$(sed -n "s/^$variable=//p" "$build/fuzz/seen")
        case "$value" in
        "$build"/fuzz/*) ;;
        *) fail "$dir: the harness's $variable is '$value', not in the build folder" ;;
        esac
    done
    [ -z "$(find "$build/fuzz" -name '*made*')" ] || fail "$dir: what the harness made stayed: $(find "$build/fuzz" -name '*made*')"
done
echo "PASS: a harness's folders are its own and go with it"
