#!/bin/bash
# scripts/xvfb-session.sh: Ctrl+C on the terminal (SIGINT to its process group) and a
# SIGTERM or SIGINT to the script reach the program, which finds its X server still up
# while it ends; the server goes only afterwards, and the script ends with the program's
# status.
set -eu
session=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -e "$tmp/out" ] && sed 's/^/  program: /' "$tmp/out" >&2
    [ -e "$tmp/session.log" ] && sed 's/^/  session: /' "$tmp/session.log" >&2
    exit 1
}

cat >"$tmp/program" <<'EOF'
#!/bin/sh
# Ends on its first INT or TERM, once it has asked its X server for the screen's size;
# also when the test's folder has gone (a failed test leaves nothing running).
out=$1
trap 'echo "signal INT" >>"$out"; touch "$out.stop"' INT
trap 'echo "signal TERM" >>"$out"; touch "$out.stop"' TERM
echo "ready $DISPLAY" >>"$out"
while [ ! -e "$out.stop" ] && [ -d "${out%/*}" ]; do sleep 0.1; done
if xdotool getdisplaygeometry >>"$out" 2>&1; then echo "server up" >>"$out"; else echo "server gone" >>"$out"; fi
echo "$DISPLAY" >"$out.display"
exit 7
EOF
chmod +x "$tmp/program"

# waits up to a minute for a condition
await() {
    for _ in $(seq 600); do
        if eval "$1"; then return 0; fi
        sleep 0.1
    done
    fail "timed out waiting for: $1"
}

run_case() { # name, how the signal is sent: group-int | script-int | script-term
    rm -f "$tmp/out" "$tmp/out.stop" "$tmp/out.display" "$tmp/status"
    # A session of its own, as a terminal's foreground job is a process group of its own,
    # with SIGINT handled as in a terminal (a background job of this script ignores it).
    setsid env --default-signal=INT bash -c '"$1" "$2" "$3" >"$4/session.log" 2>&1; echo $? >"$4/status"' \
        run "$session" "$tmp/program" "$tmp/out" "$tmp" &
    await '[ -e "$tmp/out" ] && grep -q "^ready :" "$tmp/out"'
    local script
    script=$(pgrep -f -n "xvfb-session.sh $tmp/program") || fail "$1: no session script"
    case $2 in
    group-int) kill -INT -- "-$(ps -o pgid= -p "$script" | tr -d ' ')" ;;
    script-int) kill -INT "$script" ;;
    script-term) kill -TERM "$script" ;;
    esac
    await '[ -e "$tmp/status" ]'
    wait
    grep -q "^server up$" "$tmp/out" || fail "$1: the X server ended before the program"
    grep -q "^signal " "$tmp/out" || fail "$1: the program got no signal"
    [ "$(cat "$tmp/status")" = 7 ] || fail "$1: the script ended with $(cat "$tmp/status"), not the program's 7"
    local number
    number=$(sed 's/^://; s/\..*//' "$tmp/out.display")
    [ ! -e "/tmp/.X11-unix/X$number" ] || fail "$1: the X server of display :$number is still there"
    echo "ok $1"
}

run_case "Ctrl+C" group-int
run_case "SIGINT to the script" script-int
run_case "SIGTERM to the script" script-term
