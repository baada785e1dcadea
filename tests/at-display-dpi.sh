#!/usr/bin/env bash
# Runs a test program under Wine with the display at another DPI, for CTest: in a prefix and
# wineserver of its own, so that the test prefix and the programs of other tests keep theirs,
# on the display of the test run. The program learns the DPI it should find from
# KESTRUNE_TEST_DPI.
#   at-display-dpi.sh DPI PREFIX_DIR PROGRAM [ARGUMENTS...]
set -euo pipefail
dpi="$1" prefix="$2"
shift 2
scripts="$(cd "$(dirname "$0")/../scripts" && pwd)"
. "$scripts/wine-session.sh"
wine_session_start "$prefix"
# Nobody answers a crash dialog on the test display (see wine_session_start).
grep -qF '"ShowCrashDialog"=dword:00000000' "$WINEPREFIX/user.reg" ||
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wine_session_set_dpi "$dpi"
KESTRUNE_TEST_DPI="$dpi" "$scripts/wine-run.sh" "$@"
