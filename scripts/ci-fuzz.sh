#!/usr/bin/env bash
# Builds every reader's libFuzzer target with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (into ./build-fuzz) and runs each for FUZZ_SECONDS seconds
# (default 60), seeded from the sample file, tests/fixtures/samples and the sample in every
# exchange format (tests/fixtures/exchange). Any finding fails
# the run; the input that caused it is kept in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
BORVAN_EXTRA_PACKAGES="${BORVAN_EXTRA_PACKAGES:-clang libclang-rt-14-dev}" bash scripts/deps.sh
build="${BORVAN_FUZZ_BUILD_DIR:-build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
targets=(fuzz_question_text fuzz_raf fuzz_spelling fuzz_csv fuzz_xlsx fuzz_gift fuzz_aiken fuzz_json)

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBORVAN_CORE_ONLY=ON -DBORVAN_FUZZ=ON -DBORVAN_SANITIZE=ON -DBORVAN_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

mkdir -p "$build/findings"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    cp samples/beispiel.qfd tests/fixtures/samples/* tests/fixtures/exchange/* "$corpus/"
    echo "-- $target for ${seconds}s"
    if ! "$build/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$target-"; then
        echo "!! $target found a fault; see $build/findings" >&2
        status=1
    fi
done
exit $status
