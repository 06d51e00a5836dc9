#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts or stops a Wine session that tests share: a virtual X display (Xvfb) and a fresh Wine
# prefix with a persistent wineserver, so that only the session's start pays for the prefix and
# its programs start in a fraction of a second.
#   wine_session.sh start|stop WINE-DIR [TEMPLATE-DIR] [--unmanaged]
#   wine_session.sh template TEMPLATE-DIR
# Creating a prefix (wineboot) takes about 10 s of a processor. With TEMPLATE-DIR, sessions that
# start side by side share that cost: the first makes a prefix there once, and each session
# copies it, a fresh prefix all the same.
# With --unmanaged, Wine leaves the session's windows to no window manager. There is none on the
# virtual display, and for a window that one may manage Wine waits two seconds at every hiding for
# it to answer; programs that make and destroy many windows, as tests in process do, would spend
# most of their time waiting.
# Where Xvfb cannot start, as in some containers, start exits 77 (CTest: skipped).
set -uo pipefail

action="$1"
wine_dir="$2"
template_dir=""
unmanaged=""
for option in "${@:3}"; do
    if [ "$option" = --unmanaged ]; then
        unmanaged=yes
    else
        template_dir="$(realpath -m "$option")"
    fi
done
mkdir -p "$wine_dir"
source "$(dirname "${BASH_SOURCE[0]}")/wine_environment.sh" "$wine_dir"

stop() {
    if [ -d "$WINEPREFIX" ]; then
        "$PHONATLAS_WINESERVER" -k 2>/dev/null
        "$PHONATLAS_WINESERVER" -w 2>/dev/null
    fi
    if [ -s "$wine_dir/xvfb.pid" ]; then
        kill "$(cat "$wine_dir/xvfb.pid")" 2>/dev/null
    fi
    rm -f "$wine_dir/xvfb.pid" "$wine_dir/display"
    return 0
}

# Makes a new prefix at PREFIX, set up for the tests, and waits until its wineserver has saved
# the registry and ended; the logs go to LOG-DIR.
make_prefix() { # PREFIX LOG-DIR
    mkdir -p "$1"
    (
        export WINEPREFIX="$1"
        "$PHONATLAS_WINE" wineboot --init >"$2/wineboot.log" 2>&1 || {
            cat "$2/wineboot.log" >&2
            exit 1
        }
        # A crashing test program ends with its status instead of waiting in the crash dialog.
        reg="$(phonatlas_wine_program reg)"
        "$PHONATLAS_WINE" "$reg" add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog \
            /t REG_DWORD /d 0 /f >/dev/null
        # Wine draws the windows' frames itself, as there is no window manager.
        "$PHONATLAS_WINE" "$reg" add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ \
            /d N /f >/dev/null
        # Wine's own Tahoma and Marlett (Debian's fonts-wine), where this Wine does not find
        # them.
        for font in tahoma.ttf tahomabd.ttf marlett.ttf; do
            if [ -e "/usr/share/wine/fonts/$font" ]; then
                cp "/usr/share/wine/fonts/$font" "$WINEPREFIX/drive_c/windows/Fonts/"
            fi
        done
        "$PHONATLAS_WINESERVER" -w
    )
}

# Runs the command with the template made, making it first unless it is there already. A
# template made by another version of this script or of Wine is made again. Sessions that start
# together wait for the one that makes it, then copy it side by side.
with_template() { # COMMAND...
    local made_by
    made_by="$(sha1sum <"${BASH_SOURCE[0]}") $("$PHONATLAS_WINE" --version)"
    mkdir -p "$template_dir"
    (
        flock 9
        if [ "$(cat "$template_dir/made-by" 2>/dev/null)" != "$made_by" ]; then
            rm -rf "$template_dir/prefix" "$template_dir/made-by"
            make_prefix "$template_dir/prefix" "$template_dir" || exit 1
            echo "$made_by" >"$template_dir/made-by"
        fi
    ) 9>"$template_dir/lock" || return 1
    (
        flock -s 9
        "$@"
    ) 9>"$template_dir/lock"
}

# Copies the template's prefix into this session's. Wine's own programs and libraries, in
# system32 and syswow64, are 1.2 GB of its 1.3 GB, and nothing writes to them: they become hard
# links to the template's files. The rest is copied, so that what a session changes stays its own.
copy_prefix() { # TEMPLATE-PREFIX PREFIX
    local wine_files=(drive_c/windows/system32 drive_c/windows/syswow64) folder
    mkdir -p "$2"
    tar -C "$1" "${wine_files[@]/#/--exclude=./}" -cf - . | tar -C "$2" -xf - || return 1
    for folder in "${wine_files[@]}"; do
        if [ -d "$1/$folder" ]; then
            cp -a --link "$1/$folder" "$2/$folder" || return 1
        fi
    done
}
copy_template() {
    with_template copy_prefix "$template_dir/prefix" "$WINEPREFIX"
}

start() {
    stop
    unset DISPLAY
    rm -rf "$WINEPREFIX"
    # -displayfd picks a free display number and says which once the server is ready.
    exec 3>"$wine_dir/display.new"
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        >"$wine_dir/xvfb.log" 2>&1 3>&3 </dev/null &
    echo $! >"$wine_dir/xvfb.pid"
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$wine_dir/display.new" ] && break
        if ! kill -0 "$(cat "$wine_dir/xvfb.pid")" 2>/dev/null; then
            echo "SKIPPED: the virtual X server (Xvfb) could not start here" >&2
            cat "$wine_dir/xvfb.log" >&2
            exit 77
        fi
        sleep 0.1
    done
    echo ":$(tr -d '\n' <"$wine_dir/display.new")" >"$wine_dir/display"
    rm -f "$wine_dir/display.new"
    export DISPLAY="$(cat "$wine_dir/display")"

    if [ -n "$template_dir" ]; then
        copy_template || exit 1
    else
        make_prefix "$WINEPREFIX" "$wine_dir" || exit 1
    fi
    # The persistent server for the prefix, ready before any program starts: wineserver
    # detaches only once it listens. Started in the background, it raced the first program,
    # which then failed to find the server's folder.
    setsid "$PHONATLAS_WINESERVER" -p >"$wine_dir/wineserver.log" 2>&1 </dev/null
    if [ -n "$unmanaged" ]; then
        # Wine's services start with the first program and stay with the server; its output
        # goes to a log, as they would otherwise hold the caller's output open.
        "$PHONATLAS_WINE" "$(phonatlas_wine_program reg)" add 'HKCU\Software\Wine\X11 Driver' \
            /v Managed /t REG_SZ /d N /f >"$wine_dir/reg.log" 2>&1 || {
            cat "$wine_dir/reg.log" >&2
            exit 1
        }
    fi
    if [ -n "$template_dir" ]; then
        # A copied prefix lacks what Wine keeps only in the running server: the display's
        # temporary system parameters (colours, window metrics), which the first program with
        # a window adds. rundll32 makes a window and runs a function that changes nothing, so
        # they are made now, as wineboot made them for the template, before any test looks at
        # the registry.
        "$PHONATLAS_WINE" "$(phonatlas_wine_program rundll32)" user32.dll,GetDesktopWindow \
            >"$wine_dir/wineboot.log" 2>&1 || {
            cat "$wine_dir/wineboot.log" >&2
            exit 1
        }
    fi
    echo "Wine session on display $DISPLAY, prefix $WINEPREFIX"
}

case "$action" in
start) start ;;
stop) stop ;;
# Makes the template alone, ahead of the sessions (WINE-DIR is the template's folder).
template)
    template_dir="$(realpath -m "$wine_dir")"
    unset DISPLAY
    with_template true
    ;;
*)
    echo "usage: wine_session.sh start|stop WINE-DIR [TEMPLATE-DIR] [--unmanaged] | template DIR" >&2
    exit 2
    ;;
esac
