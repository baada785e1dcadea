#!/usr/bin/env bash
# Builds kestrune.exe a second time from a copy of the sources in another folder and checks
# that it is byte for byte the executable of the build under test: no build path, time stamp
# or other trace of where and when it was built may reach the binary.
#   tests/reproducible-build.sh SOURCE_DIR BUILT_EXE BUILD_TYPE
set -euo pipefail
source_dir="$1" built_exe="$2" build_type="$3"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/kestrune-second-build.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# The sources as they are, without build output or history; the copy's path differs in
# length as well as in name from the original's.
mkdir "$scratch/sources-of-the-second-build"
tar -C "$source_dir" --exclude='./build*' --exclude=./dist --exclude=./.git -cf - . |
    tar -C "$scratch/sources-of-the-second-build" -xf -

cd "$scratch/sources-of-the-second-build"
cmake -S . -B out -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake \
      -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build out -j"$(nproc)" --target kestrune >/dev/null

if cmp -s "$built_exe" out/kestrune.exe; then
    echo "kestrune.exe built in $scratch is identical: $(sha256sum <"$built_exe" | cut -d' ' -f1)"
    exit 0
fi
echo "kestrune.exe differs between $built_exe and a second build in $scratch:" >&2
cmp -l "$built_exe" out/kestrune.exe | head -20 >&2 || true
echo "($(cmp -l "$built_exe" out/kestrune.exe | wc -l) bytes differ; sizes $(stat -c %s "$built_exe") and $(stat -c %s out/kestrune.exe))" >&2
exit 1
