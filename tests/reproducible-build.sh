#!/usr/bin/env bash
# Builds the released executables a second time from a copy of the sources in another folder
# and checks that each is byte for byte the executable of the build under test: no build
# path, time stamp or other trace of where and when it was built may reach the binaries.
#   tests/reproducible-build.sh SOURCE_DIR BUILD_TYPE BUILT_EXE...
# Each BUILT_EXE is compared with the file of the same name that the second build makes,
# from the target of that name.
set -euo pipefail
source_dir="$1" build_type="$2"
shift 2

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
targets=()
for built_exe in "$@"; do targets+=(--target "$(basename "$built_exe" .exe)"); done
cmake --build out -j"$(nproc)" "${targets[@]}" >/dev/null

status=0
for built_exe in "$@"; do
    name=$(basename "$built_exe")
    if cmp -s "$built_exe" "out/$name"; then
        echo "$name built in $scratch is identical: $(sha256sum <"$built_exe" | cut -d' ' -f1)"
        continue
    fi
    echo "$name differs between $built_exe and a second build in $scratch:" >&2
    cmp -l "$built_exe" "out/$name" | head -20 >&2 || true
    echo "($(cmp -l "$built_exe" "out/$name" | wc -l) bytes differ; sizes $(stat -c %s "$built_exe") and $(stat -c %s "out/$name"))" >&2
    status=1
done
# The closing line CTest requires: printed only when every executable was compared and equal.
[ "$status" -eq 0 ] && echo "reproducible build: all $# executables identical"
exit $status
