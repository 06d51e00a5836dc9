#!/usr/bin/env bash
# Runs a command in a private X server (Xvfb) on a private session bus, where the accessibility
# bus starts on demand. Where the X server itself cannot start, as in some containers, the test
# is skipped (exit status 77) rather than failed.
#   xvfb_session.sh "XVFB-ARGUMENTS" COMMAND [ARGUMENT...]
set -uo pipefail

server_args="$1"
shift
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# -a picks a free display number; -noreset keeps what the test puts on the server (key maps,
# resources) when its last client leaves.
dbus-run-session -- xvfb-run -a -s "$server_args -noreset" "$@" 2>"$errors"
status=$?
cat "$errors" >&2
if [ "$status" -ne 0 ] && grep -q "Xvfb failed to start" "$errors"; then
    echo "SKIPPED: the virtual X server (Xvfb) cannot start here" >&2
    exit 77
fi
exit "$status"
