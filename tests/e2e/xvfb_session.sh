#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command in a private X server (Xvfb) on a private session bus, where the accessibility
# bus starts on demand. The server picks a free display number itself and says which once it
# listens (-displayfd), so that any number of these can start side by side. Where the X server
# cannot start, as in some containers, the test is skipped (exit status 77) rather than failed.
#   xvfb_session.sh "XVFB-ARGUMENTS" COMMAND [ARGUMENT...]
set -uo pipefail

server_args="$1"
shift
scratch=$(mktemp -d)
server=""
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# -noreset keeps what the test puts on the server (key maps, resources) when its last client
# leaves. The server gets no authorisation file: it listens on no network and only to this user.
exec 3>"$scratch/display"
# shellcheck disable=SC2086 # the server's arguments are words
Xvfb -displayfd 3 $server_args -noreset -nolisten tcp >"$scratch/xvfb.log" 2>&1 3>&3 </dev/null &
server=$!
exec 3>&-
for _ in $(seq 200); do
    [ -s "$scratch/display" ] && break
    if ! kill -0 "$server" 2>/dev/null; then
        echo "SKIPPED: the virtual X server (Xvfb) could not start here" >&2
        cat "$scratch/xvfb.log" >&2
        exit 77
    fi
    sleep 0.05
done
if [ ! -s "$scratch/display" ]; then
    echo "SKIPPED: the virtual X server (Xvfb) did not say which display it took" >&2
    exit 77
fi
export DISPLAY=":$(tr -d '\n' <"$scratch/display")"
unset XAUTHORITY
dbus-run-session -- "$@"
