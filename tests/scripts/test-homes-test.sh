#!/bin/bash
# cmake/testhomes.cmake makes every test's home afresh: what a run left in a home (and a
# home of a test no longer listed) is gone, each folder of each test is there, and the
# runtime folder is its owner's alone whatever the umask lets through.
# Usage: test-homes-test.sh CMAKE SCRIPT FOLDERS (VARIABLE=folder,...)
set -eu
cmake=$1
script=$2
folders=$3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/test-homes-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
root=$tmp/homes
printf 'tst_one\ntst_two\n' >"$tmp/names"
mkdir -p "$root/tst_one/home/.config" "$root/tst_gone/home"
echo "left by a run" >"$root/tst_one/home/.config/left"
echo "left by a run" >"$root/tst_one/left"
umask 022
"$cmake" -DROOT="$root" -DNAMES="$tmp/names" -DFOLDERS="$folders" -P "$script" ||
    fail "the script failed"
[ -z "$(find "$root" -name left)" ] || fail "files a run left are still there: $(find "$root" -name left)"
[ ! -e "$root/tst_gone" ] || fail "the home of a test no longer listed is still there"
runtime=
for pair in ${folders//,/ }; do
    folder=${pair#*=}
    for test in tst_one tst_two; do
        [ -d "$root/$test/$folder" ] || fail "$test has no $folder"
        [ -z "$(ls -A "$root/$test/$folder")" ] || fail "$test/$folder is not empty"
    done
    [ "${pair%%=*}" = XDG_RUNTIME_DIR ] && runtime=$folder
done
[ -n "$runtime" ] || fail "no runtime folder among $folders"
for test in tst_one tst_two; do
    mode=$(stat -c %a "$root/$test/$runtime")
    [ "$mode" = 700 ] || fail "$test/$runtime is $mode, not 700"
done
echo "ok the homes made afresh, the runtime folders owner-only"
