#!/usr/bin/env bash
# Installs what is missing, builds the release program from scratch in build/release and
# packs dist/kestrune-VERSION-win32.zip. Every date in the zip is the commit's time, so two
# clones of one commit give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "Note: the work tree has changes; this zip is not that of commit $(git rev-parse --short HEAD)." >&2
fi
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}"
rm -rf build/release
cmake -S . -B build/release -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake \
      -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target release
