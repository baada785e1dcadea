#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kestrune under Wine on the user's X display,
# with the test stand-in registered as "WScript.Shell" in build/run-prefix so a configure
# click really sets the variables there (Wine's own shell object cannot write them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh kestrune shellstandin  # only what it starts: no tests, no benchmark
if [ -z "${DISPLAY:-}" ]; then
    cat >&2 <<'MSG'
No X display (DISPLAY is not set). Run this from a graphical session, log in with
'ssh -X', or start a virtual display and look at it through VNC:
    Xvfb :99 -screen 0 1024x768x24 &   export DISPLAY=:99
    x11vnc -display :99 &              # then connect a VNC viewer to port 5900
MSG
    exit 1
fi
. scripts/wine-session.sh
wine_session_start "$PWD/build/run-prefix"
scripts/shell-standin.sh register build/tests/shellstandin.dll
wine build/kestrune.exe
