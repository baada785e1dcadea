#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kestrune under Wine on the user's X display,
# in its own Wine prefix (build/run-prefix) with the Simplified Chinese code page (936).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
    cat >&2 <<'MSG'
No X display (DISPLAY is not set). Run this from a graphical session, log in with
'ssh -X', or start a virtual display and look at it through VNC:
    Xvfb :99 -screen 0 1024x768x24 &   export DISPLAY=:99
    x11vnc -display :99 &              # then connect a VNC viewer to port 5900
MSG
    exit 1
fi
scripts/install-deps.sh
scripts/build.sh
. scripts/wine-session.sh
wine_session_start "$PWD/build/run-prefix"
wine build/kestrune.exe
