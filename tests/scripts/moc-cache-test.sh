#!/bin/bash
# scripts/moc-cache against moc itself, in two checkouts of a small tree: a header whose
# signal's name comes from a macro in a header it includes.
set -eu
cache_script=$1
moc=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ZUL_MOC_CACHE=$tmp/cache
# The cache under test, whatever the caller turned off.
unset ZUL_MOC_CACHE_DISABLE
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

checkout() { # folder, moc named in its build folder
    mkdir -p "$1/build/gen"
    printf '%s\n' "$2" "$1" "$1/build" "$1" "$1/build" build >"$1/build/moc-cache.conf"
}
run() { # folder
    "$cache_script" -I"$1" -o "$1/build/gen/moc_a.cpp" --output-dep-file "$1/a.h"
}

a=$tmp/one
mkdir -p "$a"
printf '#include "b.h"\nclass A : public QObject\n{\n    Q_OBJECT\nsignals:\n    void NAME();\n};\n' >"$a/a.h"
printf '#define NAME changed\n' >"$a/b.h"
checkout "$a" "$moc"
"$moc" -I"$a" -o "$a/build/gen/moc_a.cpp" --output-dep-file "$a/a.h"
mv "$a/build/gen/moc_a.cpp" "$tmp/first.cpp"
mv "$a/build/gen/moc_a.cpp.d" "$tmp/first.d"
run "$a" || fail "first run"
grep -q 'changed' "$a/build/gen/moc_a.cpp" || fail "moc's output lacks the signal"
cmp -s "$tmp/first.cpp" "$a/build/gen/moc_a.cpp" || fail "the first run's output is not moc's"

# A second run is served without moc.
checkout "$a" /bin/false
rm "$a/build/gen/moc_a.cpp" "$a/build/gen/moc_a.cpp.d"
run "$a" || fail "no entry for an unchanged header"
cmp -s "$tmp/first.cpp" "$a/build/gen/moc_a.cpp" || fail "the served output differs"
cmp -s "$tmp/first.d" "$a/build/gen/moc_a.cpp.d" || fail "the served dependency file differs"

# Another checkout at another path is served too, its dependency file naming its own files.
b=$tmp/two
mkdir -p "$b"
cp "$a/a.h" "$a/b.h" "$b/"
checkout "$b" /bin/false
run "$b" || fail "no entry for the same header in another checkout"
cmp -s "$tmp/first.cpp" "$b/build/gen/moc_a.cpp" || fail "the other checkout's output differs"
grep -q "$b/b.h" "$b/build/gen/moc_a.cpp.d" || fail "the dependency file does not name this checkout's header"
if grep -q "$a/" "$b/build/gen/moc_a.cpp.d"; then fail "the dependency file names the first checkout"; fi

# An included header changed: the entry no longer holds, moc runs again.
printf '#define NAME moved\n' >"$a/b.h"
if run "$a" 2>/dev/null; then fail "an entry was served after an included header changed"; fi
checkout "$a" "$moc"
run "$a" || fail "moc after the change"
grep -q 'moved' "$a/build/gen/moc_a.cpp" || fail "the output after the change lacks the new signal"

# Options the cache does not know go straight to moc.
checkout "$a" /bin/false
if "$cache_script" --unknown-option -o "$a/build/gen/moc_a.cpp" --output-dep-file "$a/a.h" 2>/dev/null; then
    fail "an unknown option was answered from the cache"
fi
echo "moc cache: all checks passed"
