#!/usr/bin/env bash
# Installs what is missing, builds, and runs the listing benchmark under Wine with ANSI
# code page 936 and its own Xvfb display, as the tests run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
. scripts/wine-session.sh
wine_session_start "$PWD/build/test-prefix" xvfb
scripts/wine-run.sh build/bench/kestrune_bench.exe
