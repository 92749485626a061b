#!/bin/bash
# scripts/xvfb-session.sh: Ctrl+C on the terminal (SIGINT to its process group) and a
# SIGTERM or SIGINT to the script reach the program, which finds its X server still up
# while it ends; the server goes only afterwards, and the script ends with the program's
# status. A program that starts a detached copy of itself and ends is followed: the server
# stays for the copy, signals reach it, and the script ends with the copy's status. Given
# the program folder (second argument), the same with ZUL restarting itself after a
# language change and with a Recovery through Quillon.
set -eu
session=$1
programs=${2:-}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/xvfb-session-test.XXXXXX")
stray=
# A failed test leaves nothing running: its sessions are ended as Ctrl+C ends them.
finish() {
    pkill -INT -f "^/bin/sh $session $tmp/" || :
    for _ in $(seq 100); do pgrep -f "^($tmp/|/bin/sh $session $tmp/)" >/dev/null || break; sleep 0.1; done
    pkill -9 -f "^$tmp/" || :
    [ -z "$stray" ] || kill -9 "$stray" 2>/dev/null || :
    rm -rf "$tmp"
}
trap finish EXIT
export SESSION_LOG=$tmp/session.log
fail() {
    echo "FAIL: $*" >&2
    [ -e "$tmp/out" ] && sed 's/^/  program: /' "$tmp/out" >&2
    [ -e "$tmp/prog/run.log" ] && sed 's/^/  run log: /' "$tmp/prog/run.log" >&2
    [ -e "$SESSION_LOG" ] && sed 's/^/  session: /' "$SESSION_LOG" >&2
    exit 1
}

# The program: ends on its first INT or TERM, once it has asked its X server for the
# screen's size; also when the test's folder has gone (a failed test leaves nothing running).
program=$(
    cat <<'EOF'
out=$1
trap 'echo "signal INT" >>"$out"; touch "$out.stop"' INT
trap 'echo "signal TERM" >>"$out"; touch "$out.stop"' TERM
echo "ready $DISPLAY" >>"$out"
while [ ! -e "$out.stop" ] && [ -d "${out%/*}" ]; do sleep 0.1; done
if xdotool getdisplaygeometry >>"$out" 2>&1; then echo "server up" >>"$out"; else echo "server gone" >>"$out"; fi
EOF
)
printf '#!/bin/sh\n%s\nexit 7\n' "$program" >"$tmp/program"
chmod +x "$tmp/program"

# A program that restarts itself: a folder with a shell of its own, whose scripts are
# programs of that folder as ZUL and Quillon are of theirs. The first run starts a
# detached copy of itself in a session of its own (SIGINT not ignored, as ZUL's copies
# start), tells 3 and ends; the copy is the program above and tells its 7 ("told") or is
# killed untold ("untold"). "stray" leaves a process of another folder that carries the
# session's mark.
mkdir "$tmp/bin"
cp "$(readlink -f /bin/sh)" "$tmp/bin/sh"
{
    echo "#!$tmp/bin/sh"
    cat <<'EOF'
case $2 in
copy-*) touch "$1.copy" ;;
stray)
    setsid sleep 600 </dev/null >/dev/null 2>&1 &
    echo $! >"$1.stray"
    echo "$$ 3" >>"$ZUL_SESSION/status"
    exit 3 ;;
*)
    env --default-signal=INT setsid "$0" "$1" "copy-$2" </dev/null >/dev/null 2>&1 &
    # Ends once the copy runs, as a start of Qt's returns once the program runs.
    while [ ! -e "$1.copy" ]; do sleep 0.05; done
    echo "$$ 3" >>"$ZUL_SESSION/status"
    echo $$ >"$1.first"
    exit 3 ;;
esac
EOF
    echo "$program"
    cat <<'EOF'
[ "$2" = copy-untold ] && kill -9 $$
echo "$$ 7" >>"$ZUL_SESSION/status"
exit 7
EOF
} >"$tmp/bin/restarter"
chmod +x "$tmp/bin/restarter"

# waits up to a minute (or the seconds given) for a condition
await() {
    for _ in $(seq $((${2:-60} * 10))); do
        if eval "$1"; then return 0; fi
        sleep 0.1
    done
    fail "timed out waiting for: $1"
}

# Starts the session on a program in a session of its own, as a terminal's foreground job
# is a process group of its own, with SIGINT handled as in a terminal (a background job of
# this script ignores it), or ignored with START_INT=ignore, as a job started with & by a
# script starts. Its status goes to $tmp/status.
start_session() { # program, arguments...
    rm -f "$tmp/out" "$tmp/out.stop" "$tmp/out.copy" "$tmp/out.first" "$tmp/status"
    setsid env "--${START_INT:-default}-signal=INT" bash -c '"$0" "$@" >"$SESSION_LOG" 2>&1; echo $? >"${SESSION_LOG%/*}/status"' \
        "$session" "$@" &
}

# The session's X server has gone. Known by its own authority file, not by its display
# number, which another server on the machine may take as soon as it is free.
server_gone() { # name
    local auth
    auth=$(sed -n 's/^Its authority file: //p' "$SESSION_LOG")
    [ -n "$auth" ] || fail "$1: the session named no authority file"
    ! pgrep -f -- "-auth $auth( |$)" >/dev/null || fail "$1: the session's X server is still there"
}

# What the banner tells works as printed: the authority file is the path given, and the
# picture command saves the screen with programs of the packages install-deps.sh installs.
banner_works() {
    local auth command word path package
    auth=$(sed -n 's/^Its authority file: //p' "$SESSION_LOG")
    [ -n "$auth" ] && [ -f "$auth" ] || fail "banner: no authority file at the path printed: '$auth'"
    command=$(sed -n 's/^  a picture:  //p' "$SESSION_LOG")
    [ -n "$command" ] || fail "banner: no picture command"
    mkdir "$tmp/look"
    (cd "$tmp/look" && env -u DISPLAY -u XAUTHORITY sh -c "$command" </dev/null) >"$tmp/look.log" 2>&1 ||
        fail "banner: the picture command failed: $(cat "$tmp/look.log")"
    # A PNG's first chunk holds its width and height.
    [ "$(od -A n -t x1 -j 12 -N 12 "$tmp/look/zul.png" 2>/dev/null | tr -d ' \n')" = 494844520000078000000438 ] ||
        fail "banner: the picture command saved no 1920x1080 PNG"
    local packages
    packages=" $(sed -n '/^PACKAGES="/,/"$/p' "${session%/*}/install-deps.sh" | tr -d '"' | sed 's/^PACKAGES=//' | tr '\n' ' ') "
    # The program of each command of the pipe, after its variable settings.
    for word in $(echo "$command" | tr '|' '\n' | awk '{ for (i = 1; i <= NF && $i ~ /^[A-Z_]+=/; ++i) ; print $i }'); do
        path=$(readlink -f "$(command -v "$word")") || fail "banner: no program $word"
        package=$(dpkg -S "$path" 2>/dev/null | sed -n '1s/:.*//p')
        [ -n "$package" ] || fail "banner: $word ($path) is of no installed package"
        case $packages in
        *" $package "*) ;;
        *) fail "banner: $word ($path) is of no package install-deps.sh installs" ;;
        esac
    done
    echo "ok the banner's authority file and picture command"
}

run_case() { # name, how it ends: group-int | script-int | script-term | itself, status, program...
    local name=$1 how=$2 expected=$3
    shift 3
    start_session "$@"
    await '[ -e "$tmp/out" ] && grep -q "^ready :" "$tmp/out"'
    [ -e "$tmp/look" ] || banner_works
    # A copy's case begins once the first run has ended, so that only the copy runs.
    [ ! -e "$tmp/out.copy" ] || await '[ -s "$tmp/out.first" ] && ! kill -0 "$(cat "$tmp/out.first")" 2>/dev/null'
    local script
    script=$(pgrep -o -f "^/bin/sh $session $1 ") || fail "$name: no session script"
    case $how in
    group-int) kill -INT -- "-$(ps -o pgid= -p "$script" | tr -d ' ')" ;;
    script-int) kill -INT "$script" ;;
    script-term) kill -TERM "$script" ;;
    itself) touch "$tmp/out.stop" ;;
    esac
    await '[ -e "$tmp/status" ]'
    wait
    grep -q "^server up$" "$tmp/out" || fail "$name: the X server ended before the program"
    [ "$how" = itself ] || grep -q "^signal " "$tmp/out" || fail "$name: the program got no signal"
    [ "$(cat "$tmp/status")" = "$expected" ] || fail "$name: the script ended with $(cat "$tmp/status"), not $expected"
    server_gone "$name"
    echo "ok $name"
}

run_case "Ctrl+C" group-int 7 "$tmp/program" "$tmp/out"
run_case "SIGINT to the script" script-int 7 "$tmp/program" "$tmp/out"
run_case "SIGTERM to the script" script-term 7 "$tmp/program" "$tmp/out"
# Started with SIGINT ignored, the script still passes it on.
START_INT=ignore run_case "SIGINT to a script started with it ignored" script-int 7 "$tmp/program" "$tmp/out"
run_case "a copy, Ctrl+C" group-int 7 "$tmp/bin/restarter" "$tmp/out" told
run_case "a copy that ends by itself" itself 7 "$tmp/bin/restarter" "$tmp/out" told
# Killed untold: the status of the signal passed on, else a failure that is said.
run_case "a copy killed after Ctrl+C" group-int 130 "$tmp/bin/restarter" "$tmp/out" untold
run_case "a copy killed" itself 1 "$tmp/bin/restarter" "$tmp/out" untold
grep -q "restarter ended without telling its exit status" "$SESSION_LOG" || fail "an untold end is not said"

# A process of another folder that carries the mark (a file manager, a D-Bus daemon) is
# not waited for.
start_session "$tmp/bin/restarter" "$tmp/out" stray
await '[ -e "$tmp/status" ]'
wait
stray=$(cat "$tmp/out.stray")
kill -0 "$stray" || fail "stray: the stray process is gone"
[ "$(cat "$tmp/status")" = 3 ] || fail "stray: the script ended with $(cat "$tmp/status"), not 3"
echo "ok a stray process"

# The server stays as it is when its last client leaves (a reset would refuse a program
# connecting in that moment, as ZUL restarted or started by Quillon does): the client that
# comes next finds what the one before left on it.
printf '#!/bin/sh\n%s\n%s\n' 'xprop -root -f ZUL_SESSION_MARK 8s -set ZUL_SESSION_MARK kept' \
    'xprop -root ZUL_SESSION_MARK >"$1" 2>&1' >"$tmp/twoclients"
chmod +x "$tmp/twoclients"
start_session "$tmp/twoclients" "$tmp/out"
await '[ -e "$tmp/status" ]'
wait
[ "$(cat "$tmp/status")" = 0 ] || fail "two clients: the script ended with $(cat "$tmp/status")"
grep -q '= "kept"$' "$tmp/out" || fail "two clients: the server was reset when the first left"
echo "ok a second client after the first left"

[ -n "$programs" ] || exit 0

# ZUL and Quillon in a program folder of their own under a name of its own, so that
# neither the single-instance guard nor Quillon's wait meets another ZUL of this user.
prog=$tmp/prog
name=zulsession$RANDOM$RANDOM
mkdir "$prog"
cp "$programs/zul" "$prog/$name"
cp "$programs/quillon" "$prog/quillon"
cp -r "$programs/skin" "$programs/translations" "$prog/"
sed "0,/^appname=.*/s//appname=$name/" "$programs/version.txt" >"$prog/version.txt"
unset QT_QPA_PLATFORM PYXSIM_DATA_DIR PYXSIM_FLEET LANGUAGE
export LC_ALL=C.UTF-8 LANG=C.UTF-8
export ZUL_TEST_RUN_LOG=$prog/run.log ZUL_TEST_ANSWER_BOXES=1 PYXSIM_ADMIN_PASSWORD=prog-pw

# Runs the ZUL of the folder in a session until the session ends, with Ctrl+C on its
# terminal once the condition holds, when one is given.
run_zul() { # name, logins, script, condition
    rm -f "$prog/run.log"
    printf '[GUI]\nshowwizard=false\n' >"$prog/config.ini"
    ZUL_TEST_LOGIN=$2 ZUL_TEST_SCRIPT=$3 start_session "$prog/$name"
    if [ -n "${4:-}" ]; then
        await "$4 || [ -e \"\$tmp/status\" ]" 300
        [ -e "$tmp/status" ] ||
            kill -INT -- "-$(ps -o pgid= -p "$(pgrep -o -f "^/bin/sh $session $prog/")" | tr -d ' ')"
    fi
    await '[ -e "$tmp/status" ]' 300
    wait
    [ "$(cat "$tmp/status")" = 0 ] || fail "$1: the script ended with $(cat "$tmp/status")"
    ! pgrep -f "^$prog/" >/dev/null || fail "$1: a program of the folder still runs"
    server_gone "$1"
}

# Runs begun and runs that reached what they were given.
count() { grep -s -c -x "$1" "$prog/run.log" || :; }

# A language change answered "restart now": the new ZUL comes up in German on the same
# server, and Ctrl+C ends it there.
run_zul "restart" "admin:prog-pw" "open 11;choose comboBoxLanguage German;press Apply|" \
    '[ "$(count "main window")" = 2 ]'
[ "$(count start)" = 2 ] && [ "$(count "signal SIGINT")" = 1 ] && [ "$(count "exit 0")" = 1 ] ||
    fail "restart: the restarted ZUL did not run until Ctrl+C ended it"
grep -q -x "language=German" "$prog/config.ini" || fail "restart: no language change"
echo "ok restart after a language change"

# A backup, then Recovery: ZUL starts Quillon and ends, Quillon restores and starts ZUL,
# which comes up on the same server (and ends, its login cancelled).
mkdir "$tmp/backup"
run_zul "Recovery" "admin:prog-pw,-" \
    "open 43;field lineEditBackupPath $tmp/backup;press Backup;toast;field lineEditRecoveryPath $tmp/backup;press Recovery"
grep -q -x "box Recovery data need reboot the application, do you reboot application now?" "$prog/run.log" &&
    [ "$(count start)" = 2 ] && [ "$(tail -n 2 "$prog/run.log" | head -n 1)" = "login cancelled" ] ||
    fail "Recovery: the ZUL Quillon started did not run"
echo "ok Recovery through Quillon"
