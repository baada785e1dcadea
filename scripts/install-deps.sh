#!/usr/bin/env bash
# Installs the cross compiler, Wine (32-bit, and 64-bit for kestrune-check's test under
# WOW64) with its own fonts, Xvfb, the test libraries and Python (which packs the release) when
# any is missing.
# Safe to run again: it does nothing once everything is there.
set -euo pipefail

# fonts-wine is only recommended by Wine, and an install without recommended packages leaves
# it out; the window picture takes Wine's Marlett from it.
packages=(cmake g++-mingw-w64-i686 mingw-w64-tools googletest wine wine32:i386 wine64 fonts-wine
          xvfb xauth fonts-wqy-microhei locales python3)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO dpkg --add-architecture i386
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
