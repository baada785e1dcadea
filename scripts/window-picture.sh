#!/usr/bin/env bash
# Makes docs/kestrune-window.png, the users' guide's picture of the window: the window look
# test's screen capture, taken in a prefix of its own where Wine draws the window's frame and
# caption (under Xvfb no window manager does), converted to PNG.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh kestrune window_look_tests
. scripts/wine-session.sh
wine_session_start "$PWD/build/picture-prefix" xvfb
scripts/wine-run.sh reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
# The caption buttons' symbols come from Wine's Marlett, which Debian's Wine leaves out of
# the prefix; without it they show as the letters 0, 1 and r.
cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
scripts/wine-run.sh build/tests/window_look_tests.exe
/usr/bin/python3 scripts/bmp-to-png.py build/tests/kestrune-window.bmp docs/kestrune-window.png
echo "Wrote docs/kestrune-window.png"
