#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmark program under Wine with ANSI code
# page 936 and its own Xvfb display, as the tests run, with the shell stand-in registered as
# "WScript.Shell" in the test prefix for the time of the run. Arguments name the parts to run
# (listing, configure, click, startup, check); without any, all run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
. scripts/wine-session.sh
wine_session_start "$PWD/build/test-prefix" xvfb
scripts/shell-standin.sh register build/tests/shellstandin.dll
status=0
scripts/wine-run.sh build/bench/kestrune_bench.exe "$@" || status=$?
scripts/shell-standin.sh unregister build/tests/shellstandin.dll
exit $status
