#!/usr/bin/env bash
# Builds the Qt-free core with its tool and tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (into ./build-asan) and runs those tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build="${BORVAN_ASAN_BUILD_DIR:-build-asan}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBORVAN_CORE_ONLY=ON -DBORVAN_SANITIZE=ON -DBORVAN_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
ctest --output-on-failure --timeout 600 "$@"
