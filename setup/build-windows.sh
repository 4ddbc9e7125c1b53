#!/usr/bin/env bash
# Cross-compiles the launcher as a 32-bit Windows GUI program with mingw-w64
# (Debian package g++-mingw-w64-i686). Statically linked, so it needs no DLL beyond
# the system's own. Usage: setup/build-windows.sh [output path, default build-windows/setup.exe]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/../build-windows/setup.exe}"
mkdir -p "$(dirname "$out")"
cxx="${MINGW_CXX:-i686-w64-mingw32-g++}"
"$cxx" -std=c++20 -O2 -Wall -Wextra -Werror \
    -mwindows -static -s \
    -o "$out" "$here/SetupLogic.cpp" "$here/main_win.cpp"
echo "$out"
