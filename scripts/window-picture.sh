#!/usr/bin/env bash
# Makes the users' guide's pictures of the window: docs/kestrune-window.png at 96 DPI (100%)
# and docs/kestrune-window-144dpi.png at 144 DPI (150%). Each is the window look test's screen
# capture, taken in a prefix of its own where Wine draws the window's frame and caption (under
# Xvfb no window manager does) and whose display DPI is set for the picture, converted to PNG.
# Other pictures: window-picture.sh DPI FILE [DPI FILE]...
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 0 ]; then
    set -- 96 docs/kestrune-window.png 144 docs/kestrune-window-144dpi.png
elif [ $(($# % 2)) -ne 0 ]; then
    echo "usage: $0 [DPI FILE]..." >&2
    exit 2
fi
scripts/install-deps.sh
scripts/build.sh kestrune window_look_tests
. scripts/wine-session.sh
wine_session_start "$PWD/build/picture-prefix" xvfb
scripts/wine-run.sh reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
# The caption buttons' symbols come from Wine's Marlett (package fonts-wine), which Debian's
# Wine leaves out of the prefix; without it they show as the letters 0, 1 and r.
cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
while [ $# -gt 0 ]; do
    wine_session_set_dpi "$1"
    scripts/wine-run.sh build/tests/window_look_tests.exe
    capture=build/tests/kestrune-window.bmp
    [ "$1" = 96 ] || capture="build/tests/kestrune-window-${1}dpi.bmp"
    /usr/bin/python3 scripts/bmp-to-png.py "$capture" "$2"
    echo "Wrote $2 at $1 DPI"
    shift 2
done
