# Sourced by the run and test scripts: a private 32-bit Wine prefix with ANSI code page 936,
# one persistent wineserver and, when needed, an Xvfb display. Everything stops on exit.
#   wine_session_start PREFIX_DIR [xvfb]
wine_session_start() {
    local prefix="$1" want_xvfb="${2:-}"
    local locale_dir
    # Wine takes the code page from LC_ALL; Chinese file names also need the glibc locale,
    # compiled into the build folder so the system is left as it is.
    locale_dir="$(dirname "$prefix")/locale"
    # English (code page 1252) is for the tests of the program on an English Windows.
    local name
    for name in zh_CN en_US; do
        if [ ! -d "$locale_dir/$name.UTF-8" ]; then
            mkdir -p "$locale_dir"
            localedef -i "$name" -f UTF-8 "$locale_dir/$name.UTF-8" 2>/dev/null || true
        fi
    done
    export LOCPATH="$locale_dir"
    export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all
    { export LC_ALL=zh_CN.UTF-8; } 2>/dev/null  # this shell itself does not use LOCPATH
    export WINEDLLOVERRIDES="mscoree,mshtml=" # no Mono/Gecko install prompts

    if [ "$want_xvfb" = xvfb ]; then
        local n=90
        while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        WINE_SESSION_XVFB_PID=$!
        export DISPLAY=":$n"
        for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    fi

    trap wine_session_stop EXIT
    mkdir -p "$WINEPREFIX"
    wineserver -p
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Creating Wine prefix $WINEPREFIX"
        wineboot -i >/dev/null 2>&1
    fi
    if [ "$want_xvfb" = xvfb ]; then
        # Nobody can answer a crash dialog on this display, and the crashed program would wait
        # for it until CTest's time limit. Without the dialog, Wine's debugger prints the
        # backtrace into the program's output and ends the program at once.
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    fi
}

wine_session_stop() {
    wineserver -k 2>/dev/null || true
    [ -n "${WINE_SESSION_XVFB_PID:-}" ] && kill "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
}
