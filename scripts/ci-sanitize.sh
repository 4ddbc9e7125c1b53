#!/usr/bin/env bash
# Builds the whole suite (core, tool, platform, editor, About box, launcher and all their
# tests) with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer into
# ./build-asan and runs every test there. tests/asan.supp and tests/lsan.supp name the
# system libraries whose reports are not the project's; project code is never suppressed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build="${BORVAN_ASAN_BUILD_DIR:-build-asan}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBORVAN_SANITIZE=ON -DBORVAN_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:suppressions=$PWD/tests/asan.supp"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
ctest --output-on-failure --timeout 600 "$@"
