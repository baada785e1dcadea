#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under Wine with ANSI code page 936.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
. scripts/wine-session.sh
wine_session_start "$PWD/build/test-prefix" xvfb
ctest --test-dir build --output-on-failure --timeout 300
