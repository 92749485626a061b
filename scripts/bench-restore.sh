#!/bin/sh
# Quillon's restore of a user folder of many files over one of as many, by the quillon of
# two build trees side by side: each pair runs both programs one after the other (the
# order alternating), pinned to one processor; prints each pair, the medians and the ratio.
#
# Usage: scripts/bench-restore.sh <base build> <this build> [pairs] [files] [processor]
#   a build is a build tree with bin/quillon (e.g. build-test of a worktree of the base
#   commit, built with the same flags); pairs (default 9), files in the user folder and in
#   the backup (default 2000: logs.db, config.ini, preview.xml and map pictures of 8 KB),
#   processor (default 7).
# Environment: WORK (default $TMPDIR, else /tmp) is where the run makes a folder of its own for
#   the program folders, removed when it ends however it ends (WORK itself is never removed);
#   STRACE=1 also counts the system calls of one restore of each side (strace -f -c).
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 <base build> <this build> [pairs] [files] [processor]" >&2
    exit 2
fi
BASE=$1
CURRENT=$2
PAIRS=${3:-9}
FILES=${4:-2000}
CPU=${5:-7}
PICTURE_BYTES=8192
ZUL_NAME=zulbench
case $PAIRS$FILES$CPU in
*[!0-9]*)
    echo "pairs, files and processor are numbers" >&2
    exit 2
    ;;
esac
[ -x "$BASE/bin/quillon" ] && [ -x "$CURRENT/bin/quillon" ] || {
    echo "no bin/quillon in $BASE or $CURRENT" >&2
    exit 2
}
# A folder of this run alone: two runs on one machine never share or remove each other's.
WORK=$(mktemp -d "${WORK:-${TMPDIR:-/tmp}}/zul-bench-restore.XXXXXX")
# The quillon running, stopped before its folder goes.
child=
cleanup() {
    if [ -n "$child" ]; then
        kill "$child" 2>/dev/null || true
        wait "$child" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# user or backup folder at $1, its files told apart by $2
make_set() {
    mkdir -p "$1/maps"
    sqlite3 "$1/logs.db" "create table operateLogInfo (id integer primary key, info text);
        insert into operateLogInfo (info) values ('$2');"
    printf '[System]\nLogSavingdays=%s\n' "$3" >"$1/config.ini"
    printf '<view>%s</view>\n' "$2" >"$1/preview.xml"
    pictures=$((FILES - 3))
    i=0
    while [ "$i" -lt "$pictures" ]; do
        head -c "$PICTURE_BYTES" /dev/urandom >"$1/maps/map$i.png"
        i=$((i + 1))
    done
}

make_set "$WORK/user" user 90
make_set "$WORK/backup" backup 30
chmod -R go-rwx "$WORK/user" "$WORK/backup"

# A program folder of side $1 with its quillon and a stand-in for the program it starts again.
prepare() {
    folder=$WORK/$1
    mkdir -p "$folder/data/users"
    cp "$2/bin/quillon" "$folder/quillon"
    printf '[info]\nappname=%s\n' "$ZUL_NAME" >"$folder/version.txt"
    printf '#!/bin/sh\nexit 0\n' >"$folder/$ZUL_NAME"
    chmod 700 "$folder/$ZUL_NAME"
}
prepare base "$BASE"
prepare current "$CURRENT"

# The user folder as it was before each run; the disk settled.
reset() {
    rm -rf "$WORK/$1/data/users/admin" "$WORK/$1/data/restore" "$WORK/$1/data/restore.outcome"*
    cp -a "$WORK/user" "$WORK/$1/data/users/admin"
    sync
}

# Runs the restore of side $1 ($2: a command put before it); prints its milliseconds.
restore() {
    start=$(date +%s%N)
    # In the background, so that a signal ends the wait at once and the cleanup stops it.
    QT_QPA_PLATFORM=offscreen QUILLON_TEST_LINGER_MS=0 $2 taskset -c "$CPU" "$WORK/$1/quillon" \
        "$WORK/backup" "$WORK/$1/data/users/admin" "$ZUL_NAME" $$ >/dev/null 2>"$WORK/$1.err" &
    child=$!
    status=0
    wait "$child" || status=$?
    child=
    [ "$status" -eq 0 ] || {
        echo "quillon of $1 failed:" >&2
        cat "$WORK/$1.err" >&2
        exit 1
    }
    end=$(date +%s%N)
    cmp -s "$WORK/backup/config.ini" "$WORK/$1/data/users/admin/config.ini" || {
        echo "quillon of $1 did not restore" >&2
        exit 1
    }
    echo $(((end - start) / 1000000))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "restore of $FILES files over $FILES, pinned to processor $CPU; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "pair base_ms current_ms ratio"
: >"$WORK/base.ms"
: >"$WORK/current.ms"
: >"$WORK/ratio"
pair=1
while [ "$pair" -le "$PAIRS" ]; do
    if [ $((pair % 2)) -eq 1 ]; then order="base current"; else order="current base"; fi
    for side in $order; do
        reset "$side"
        restore "$side" "" >"$WORK/$side.last"
    done
    b=$(cat "$WORK/base.last")
    c=$(cat "$WORK/current.last")
    echo "$b" >>"$WORK/base.ms"
    echo "$c" >>"$WORK/current.ms"
    r=$(awk -v b="$b" -v c="$c" 'BEGIN { printf "%.3f", c / b }')
    echo "$r" >>"$WORK/ratio"
    echo "$pair $b $c $r"
    pair=$((pair + 1))
done
mb=$(median <"$WORK/base.ms")
mc=$(median <"$WORK/current.ms")
echo "median base $mb ms, current $mc ms, ratio of medians $(awk -v b="$mb" -v c="$mc" 'BEGIN { printf "%.3f", c / b }'), median of the pairs' ratios $(median <"$WORK/ratio"); load $(cut -d' ' -f1-3 /proc/loadavg)"

if [ "${STRACE:-0}" = 1 ]; then
    for side in base current; do
        reset "$side"
        restore "$side" "strace -f -c -o $WORK/$side.strace" >/dev/null
        echo "system calls of one restore, $side:"
        grep -E ' (fsync|fdatasync|openat|renameat|rename|close|newfstatat|statx)$' "$WORK/$side.strace" |
            awk '{ print "  " $NF ": " $4 }'
    done
fi
