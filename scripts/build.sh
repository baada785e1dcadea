#!/usr/bin/env bash
# Configures and builds into build/ with the mingw-w64 i686 toolchain: everything, or only
# the targets named, e.g. scripts/build.sh kestrune shellstandin
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
