#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kestrune under Wine on the user's X display.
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
wine build/kestrune.exe
