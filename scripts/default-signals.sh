# Sourced first by a script that Ctrl+C ends. A shell can neither trap nor reset a signal
# ignored when it started (a job started with & by another script starts with SIGINT
# ignored), so the script starts itself once more with SIGINT and SIGQUIT at their defaults.
if [ -z "${ZUL_SIGNALS_RESET:-}" ]; then
    ZUL_SIGNALS_RESET=1 exec env --default-signal=INT,QUIT /bin/sh "$0" "$@"
fi
unset ZUL_SIGNALS_RESET
