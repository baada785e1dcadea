#!/usr/bin/env bash
# Makes (make) or removes (remove) the links check_program_tests reads: folders like the
# javapath folder a Java installer puts first in Path, each with a java.exe that is a Unix
# symbolic link to a fake JDK's java.exe. Wine follows such links as Windows follows its own;
# Wine's CreateSymbolicLinkW makes nothing, so they are made here, on the build machine, in
# the test prefix of the Wine session the tests run in.
#   tests/check-program-links.sh make|remove
set -euo pipefail
: "${WINEPREFIX:?run in the tests Wine session}"
drive_c="$WINEPREFIX/drive_c"
links="$drive_c/kestrune-check-links"
case "$1" in
make)
    # The fake JDKs are made by the test program itself; until then the links lead nowhere.
    mkdir -p "$links/javapath-jdk-17" "$links/javapath-jdk-8" "$links/javapath-jdk-21"
    ln -sfn "$drive_c/kestrune-check-tests/工具/jdk-17/bin/java.exe" "$links/javapath-jdk-17/java.exe"
    ln -sfn "$drive_c/kestrune-check-tests/jdk-8/bin/java.exe" "$links/javapath-jdk-8/java.exe"
    ln -sfn "$drive_c/kestrune-check-tests/jdk-21/bin/java.exe" "$links/javapath-jdk-21/java.exe"
    ;;
remove)
    rm -rf "$links"
    ;;
*)
    echo "usage: $0 make|remove" >&2
    exit 2
    ;;
esac
