#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for SECONDS (default 60).
# Usage: tests/fuzz/run.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
seconds=${1:-60}
build=$root/build-fuzz
CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVO_FUZZ=ON \
  -DKALVO_BUILD_WINDOW=OFF -DKALVO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target kalvo_fuzz_SaveFile kalvo_fuzz_RecordsFile kalvo_fuzz_TextFile
for target in SaveFile RecordsFile TextFile; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  echo "== $target, ${seconds}s"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/tests/fuzz/kalvo_fuzz_$target" -max_total_time="$seconds" -max_len=6000 "$corpus" 2>&1 | tail -n 3
done
