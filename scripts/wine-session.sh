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

    trap wine_session_stop EXIT
    if [ "$want_xvfb" = xvfb ]; then
        # Xvfb takes the first display number it can listen on and, once it accepts clients,
        # writes that number to fd 3. Lock files would mislead in a chroot or container that
        # shares the host's X sockets but not its /tmp.
        local pipe_dir display=""
        pipe_dir="$(mktemp -d)"
        mkfifo "$pipe_dir/display"
        Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$pipe_dir/display" >/dev/null 2>&1 &
        WINE_SESSION_XVFB_PID=$!
        read -r -t 30 display <"$pipe_dir/display" || true
        rm -r "$pipe_dir"
        if [ -z "$display" ]; then
            echo "Xvfb did not start" >&2
            return 1
        fi
        export DISPLAY=":$display"
    fi

    mkdir -p "$WINEPREFIX"
    wineserver -p
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Creating Wine prefix $WINEPREFIX"
        wineboot -i >/dev/null 2>&1
    fi
    wine_session_link_chinese_font
    if [ "$want_xvfb" = xvfb ]; then
        # Nobody can answer a crash dialog on this display, and the crashed program would wait
        # for it until CTest's time limit. Without the dialog, Wine's debugger prints the
        # backtrace into the program's output and ends the program at once.
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    fi
}

# Message boxes, captions, menus and status bars are drawn in Tahoma, which Wine 10 gives no
# Chinese glyphs (Wine 8 drew them in a face that falls back to the Chinese font). Wine
# rewrites the font links whenever the prefix's code page changes, so they are checked at
# every start, in the registry file: reading it is free, a Wine process costs seconds.
wine_session_link_chinese_font() {
    local linked='"Tahoma"=str(7):"wqy-microhei.ttc,WenQuanYi Micro Hei\0"'
    local reg_file
    grep -qF "$linked" "$WINEPREFIX/system.reg" 2>/dev/null && return 0
    reg_file="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine-chinese-fonts.reg"
    wine reg import "Z:$reg_file" >/dev/null 2>&1 ||
        echo "Could not link Tahoma to the Chinese font in $WINEPREFIX" >&2
}

# Sets the prefix's display DPI (HKCU\Control Panel\Desktop LogPixels) for the programs
# started from now on. Wine 8 reads it when each program starts; Wine 10 gives it to the
# monitors when its server starts, so the server is started anew.
#   wine_session_set_dpi DPI
wine_session_set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineserver -k 2>/dev/null || true
    wineserver -w
    wineserver -p
}

wine_session_stop() {
    wineserver -k 2>/dev/null || true
    [ -n "${WINE_SESSION_XVFB_PID:-}" ] && kill "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
}
