#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
build="${BORVAN_BUILD_DIR:-build}"
cd "$build"
ctest --output-on-failure --timeout 300 "$@"
