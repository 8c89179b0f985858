#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for SECONDS (default 60), one
# after the other. Each corpus starts from the game's own files.
# Usage: tests/fuzz/run.sh [SECONDS] [TARGET...]
#   targets: SaveFile LevelsFile RecordsFile TextFile NewsFile TuneCheck Jpeg Picture
#            HelpPage HostReads JoinerReads
# Each target's whole output goes to BUILD/logs/TARGET.log; its last lines,
# with libFuzzer's final figures, are printed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(SaveFile LevelsFile RecordsFile TextFile NewsFile TuneCheck Jpeg Picture HelpPage
    HostReads JoinerReads)
fi
build=${KALVO_FUZZ_BUILD:-$root/build-fuzz}
CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVO_FUZZ=ON \
  -DKALVO_BUILD_WINDOW=OFF -DKALVO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target "${targets[@]/#/kalvo_fuzz_}" kalvo_fuzz_net_seeds
mkdir -p "$build/logs" "$build/corpus/HostReads" "$build/corpus/JoinerReads"

# The first inputs: the game's files of each kind, and a short tune.
seed() {
  local corpus=$1
  shift
  for file in "$@"; do [ -f "$file" ] && cp -n "$file" "$corpus/" || true; done
}
tune_seed() {
  printf 'RIFF\x34\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0'
  printf 'data\x10\0\0\0AAAABBBBCCCCDDDD'
}

found=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  options=(-max_len=6000)
  case $target in
    NewsFile) seed "$corpus" "$root/data/Events.txt" ;;
    TuneCheck) tune_seed >"$corpus/short.wav" ;;
    Jpeg) seed "$corpus" "$root"/assets/Graph/{Calc,Bloknote,Console,Saod}.jpg
      options=(-max_len=65536 -rss_limit_mb=2048) ;;
    Picture) seed "$corpus" "$root"/assets/Graph/*._ld "$root"/assets/Graph/@2x/C0.png
      options=(-max_len=65536 -rss_limit_mb=2048) ;;
    # A page that takes more than two seconds to lay out is a finding too.
    HelpPage) seed "$corpus" "$root/data/help.html"
      options=(-max_len=200000 -timeout=2 -rss_limit_mb=2048 -detect_leaks=0) ;;
    # Real messages of both sides; one message is at most 64 KB.
    HostReads | JoinerReads)
      "$build/tests/fuzz/kalvo_fuzz_net_seeds" "$build/corpus/HostReads" "$build/corpus/JoinerReads"
      options=(-max_len=65536 -rss_limit_mb=2048) ;;
  esac
  echo "== $target, ${seconds}s"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
    LSAN_OPTIONS=suppressions="$root/tests/sanitizer/leaks.supp":print_suppressions=0 \
    "$build/tests/fuzz/kalvo_fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
    "${options[@]}" "$corpus" >"$build/logs/$target.log" 2>&1 || {
    echo "== $target found something: $build/logs/$target.log"
    found=1
  }
  tail -n 12 "$build/logs/$target.log"
done
exit $found
