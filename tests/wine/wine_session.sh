#!/usr/bin/env bash
# Starts or stops the Wine session that a test run shares: a virtual X display (Xvfb) and a
# fresh Wine prefix with a persistent wineserver, so that only the first program pays for
# creating the prefix (about 10 s) and later ones start in a fraction of a second.
#   wine_session.sh start|stop WINE-DIR
# Where Xvfb cannot start, as in some containers, start exits 77 (CTest: skipped).
set -uo pipefail

action="$1"
wine_dir="$2"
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

    # The persistent server for the new prefix, ready before any program starts: wineserver
    # detaches only once it listens, and it needs the prefix's folder to exist. Started in the
    # background, it raced the first program, which then failed to find the server's folder.
    mkdir -p "$WINEPREFIX"
    setsid "$PHONATLAS_WINESERVER" -p >"$wine_dir/wineserver.log" 2>&1 </dev/null
    "$PHONATLAS_WINE" wineboot --init >"$wine_dir/wineboot.log" 2>&1 || {
        cat "$wine_dir/wineboot.log" >&2
        exit 1
    }
    # A crashing test program ends with its status instead of waiting in the crash dialog.
    "$PHONATLAS_WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD \
        /d 0 /f >/dev/null
    # Wine draws the windows' frames itself, as there is no window manager.
    "$PHONATLAS_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f \
        >/dev/null
    # Wine's own Tahoma and Marlett (Debian's fonts-wine), where this Wine does not find them.
    for font in tahoma.ttf tahomabd.ttf marlett.ttf; do
        if [ -e "/usr/share/wine/fonts/$font" ]; then
            cp "/usr/share/wine/fonts/$font" "$WINEPREFIX/drive_c/windows/Fonts/"
        fi
    done
    # A Russian locale for programs that must run with a non-Latin ANSI code page; made here, as
    # the system may not have generated it.
    if [ ! -d "$wine_dir/locale/ru_RU.UTF-8" ]; then
        mkdir -p "$wine_dir/locale"
        localedef -i ru_RU -f UTF-8 "$wine_dir/locale/ru_RU.UTF-8" >"$wine_dir/localedef.log" 2>&1 ||
            echo "localedef could not make the Russian locale (see $wine_dir/localedef.log)" >&2
    fi
    echo "Wine session on display $DISPLAY, prefix $WINEPREFIX"
}

case "$action" in
start) start ;;
stop) stop ;;
*)
    echo "usage: wine_session.sh start|stop WINE-DIR" >&2
    exit 2
    ;;
esac
