#!/bin/sh
# Names what a test suite left behind: the processes that carry its mark (ZUL_SUITE_MARK=<mark>
# in their environment) and whatever is in its temporary folder. Ends those processes, unmounts
# and removes what is in the folder, and exits 1 when there was anything.
# Usage: leftovers.sh <temporary folder> <mark>
set -u
tmp=$1
mark=$2
found=0

# This script and the processes it runs from carry no mark, but are never counted.
ancestors=" $$ "
pid=$$
while [ "$pid" -gt 1 ] 2>/dev/null; do
    pid=$(sed 's/.*) [^ ]* \([0-9]*\) .*/\1/' "/proc/$pid/stat" 2>/dev/null) || break
    ancestors="$ancestors$pid "
done

marked() {
    for environ in /proc/[0-9]*/environ; do
        p=${environ#/proc/}
        p=${p%/environ}
        case "$ancestors" in *" $p "*) continue ;; esac
        if tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "ZUL_SUITE_MARK=$mark"; then
            echo "$p"
        fi
    done
}

left=$(marked)
if [ -n "$left" ]; then
    found=1
    for p in $left; do
        echo "LEFT BEHIND: process $p: $(tr '\0' ' ' 2>/dev/null <"/proc/$p/cmdline")"
    done
    # shellcheck disable=SC2086
    kill -TERM $left 2>/dev/null
    # shellcheck disable=SC2086
    kill -CONT $left 2>/dev/null
    n=0
    while [ -n "$(marked)" ] && [ $n -lt 30 ]; do
        sleep 0.1
        n=$((n + 1))
    done
    left=$(marked)
    # shellcheck disable=SC2086
    [ -z "$left" ] || kill -KILL $left 2>/dev/null
fi

if [ -d "$tmp" ]; then
    real=$(realpath "$tmp")
    # What a test left mounted there, the deepest first.
    awk -v top="$real" '{ p = $5; gsub(/\\040/, " ", p); if (p == top || index(p, top "/") == 1) print length(p) " " p }' \
        /proc/self/mountinfo | sort -rn | cut -d' ' -f2- | while IFS= read -r point; do
        echo "LEFT BEHIND: mounted: $point"
        umount -l "$point" 2>/dev/null
    done
    entries=$(find "$tmp" -mindepth 1 -maxdepth 2 2>/dev/null | head -n 40)
    if [ -n "$entries" ]; then
        found=1
        echo "$entries" | sed 's/^/LEFT BEHIND: file: /'
        find "$tmp" -mindepth 1 -maxdepth 1 -exec rm -rf --one-file-system {} + 2>/dev/null
    fi
fi

if [ "$found" -ne 0 ]; then
    echo "The tests left what is named above behind (now ended and removed)."
    exit 1
fi
echo "The tests left no process and no file behind."
