#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kestrune under Wine on the user's X display,
# with the test stand-in registered as "WScript.Shell" in build/run-prefix so a configure
# click really sets the variables there (Wine's own shell object cannot write them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ]; then
    echo "No X display: set DISPLAY, or start one with 'Xvfb :1 & export DISPLAY=:1'." >&2
    exit 1
fi
. scripts/wine-session.sh
wine_session_start "$PWD/build/run-prefix"
scripts/shell-standin.sh register build/tests/shellstandin.dll
wine build/kestrune.exe
