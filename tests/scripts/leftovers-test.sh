#!/bin/bash
# scripts/leftovers.sh, run after the suite: a process that carries the suite's mark and a file
# in the suite's temporary folder are named, ended and removed and fail the run; a process of
# another mark is left alone, and a suite that left nothing passes.
# Usage: leftovers-test.sh SCRIPT
set -eu
script=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/leftovers-test.XXXXXX")
mark=leftovers-test-$$
other=""
cleanup() {
    [ -z "$other" ] || kill "$other" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
suite=$tmp/suite
mkdir -p "$suite/made/deeper"
echo left >"$suite/made/deeper/file"
# Started as a suite's test starts a program that outlives it: a child of nobody it waits for.
ZUL_SUITE_MARK=$mark setsid sleep 300 </dev/null >/dev/null 2>&1 &
left=$!
ZUL_SUITE_MARK=another-$$ setsid sleep 301 </dev/null >/dev/null 2>&1 &
other=$!
if "$script" "$suite" "$mark" >"$tmp/told" 2>&1; then
    fail "what was left passed: $(cat "$tmp/told")"
fi
grep -q "process $left: sleep 300" "$tmp/told" || fail "the process is not named: $(cat "$tmp/told")"
grep -q "made" "$tmp/told" || fail "the folder is not named: $(cat "$tmp/told")"
grep -q "sleep 301" "$tmp/told" && fail "a process of another mark is named"
for _ in $(seq 100); do
    [ -d "/proc/$left" ] && [ "$(cut -d' ' -f3 "/proc/$left/stat" 2>/dev/null)" != Z ] || break
    sleep 0.1
done
[ ! -d "/proc/$left" ] || [ "$(cut -d' ' -f3 "/proc/$left/stat" 2>/dev/null)" = Z ] ||
    fail "the process still runs"
kill -0 "$other" 2>/dev/null || fail "a process of another mark was ended"
[ -d "$suite" ] || fail "the suite's folder itself is gone"
[ -z "$(ls -A "$suite")" ] || fail "files are still there: $(ls -A "$suite")"
"$script" "$suite" "$mark" >"$tmp/told" 2>&1 || fail "a suite that left nothing failed: $(cat "$tmp/told")"
echo "PASS: leftovers named, ended and removed"
