#!/usr/bin/env bash
# Installs what is needed, builds, and starts the editor on the sample question file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
build="${BORVAN_BUILD_DIR:-build}"
exec "$build/editor/borvan" "${@:-samples/beispiel.qfd}"
