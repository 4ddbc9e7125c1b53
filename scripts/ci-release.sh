#!/usr/bin/env bash
# Builds everything as a Release build with every warning an error, into ./build-release
# (or $BORVAN_RELEASE_BUILD_DIR): some of GCC's warnings come only from the optimiser, so
# the tests' build would not see them. Uses ccache when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build="${BORVAN_RELEASE_BUILD_DIR:-build-release}"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
