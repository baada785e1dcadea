#!/usr/bin/env bash
# Registers or unregisters the test stand-in for "WScript.Shell" in $WINEPREFIX:
#   scripts/shell-standin.sh register|unregister path/to/shellstandin.dll
# The stand-in exists only because Wine's own shell object cannot write, count, list or
# remove environment variables; on Windows the program uses the system's own object.
set -euo pipefail
action="$1" dll="$2"
[ -f "$dll" ] || { echo "No stand-in at $dll: build first (scripts/build.sh)." >&2; exit 1; }
flags=/s
[ "$action" = unregister ] && flags="/s /u"
# regsvr32 loads the DLL by its Windows path. Output goes through a file so Wine's
# background processes do not hold the caller's pipe.
exec "$(dirname "$0")/wine-run.sh" regsvr32 $flags "$(winepath -w "$dll")"
