#!/usr/bin/env bash
# Runs a command in a private X server (Xvfb) on a private session bus, where the accessibility
# bus starts on demand. Where the X server itself cannot start, as in some containers, the test
# is skipped (exit status 77) rather than failed.
#   xvfb_session.sh "XVFB-ARGUMENTS" COMMAND [ARGUMENT...]
set -uo pipefail

server_args="$1"
shift
marks=$(mktemp -d)
trap 'rm -rf "$marks"' EXIT

# -a picks a free display number; -noreset keeps what the test puts on the server (key maps,
# resources) when its last client leaves. When Xvfb dies at start, xvfb-run may still run the
# command, and may not say why it failed: the command first makes sure the server answers.
dbus-run-session -- xvfb-run -a -s "$server_args -noreset" \
    sh -c 'xprop -root >/dev/null 2>&1 || { touch "$0/no-server"; exit 1; }; exec "$@"' \
    "$marks" "$@"
status=$?
if [ -e "$marks/no-server" ]; then
    echo "SKIPPED: the virtual X server (Xvfb) could not start here" >&2
    exit 77
fi
exit "$status"
