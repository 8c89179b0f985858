#!/usr/bin/env bash
# Start-up time and peak memory of the game beside two yardsticks: a minimal
# Qt widgets window, and one that shows a single 1024 x 768 JPEG (the
# notebook, decoded by the game's own loader), all started the same way
# under Xvfb. The three take turns, RUNS starts each; prints the medians of
# the time until the window is mapped, the peak resident memory by then and
# the processor time by then (all threads; less disturbed by a busy machine
# than the wall clock), and the game's ratios.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (needs xvfb: apt-get install xvfb xauth)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-15}
probe=$build/bench/kalvo_startup_probe
minimal=$build/bench/kalvo_minimal_window
jpeg=$build/bench/kalvo_jpeg_window
game_dir=$build/game
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One start, measured: "ms kB". A start that fails to reach the display
# (a busy machine) is tried again.
measure() {  # folder, program...
  local folder=$1 attempt
  shift
  for attempt in 1 2 3; do
    (cd "$folder" && "$probe" "$@" 2>/dev/null) && return 0
  done
  echo "could not measure $*" >&2
  return 1
}

run_all() {
  for ((i = 0; i < runs; i++)); do
    measure "$build" "$minimal" >>"$out/minimal"
    measure "$game_dir" "$jpeg" Graph/Notebook.jpg >>"$out/jpeg"
    measure "$game_dir" ./kalvo2 >>"$out/game"
  done
  printf '%-18s %10s %12s %10s\n' program "start ms" "peak RSS kB" "cpu ms"
  local name label t m c
  for name in minimal jpeg game; do
    t=$(cut -d' ' -f1 "$out/$name" | median)
    m=$(cut -d' ' -f2 "$out/$name" | median)
    c=$(cut -d' ' -f3 "$out/$name" | median)
    eval "${name}_t=$t ${name}_m=$m ${name}_c=$c"
    case $name in
      minimal) label=minimal-qt ;;
      jpeg) label=qt-with-one-jpeg ;;
      game) label=kalvo2 ;;
    esac
    printf '%-18s %10s %12s %10s\n' "$label" "$t" "$m" "$c"
  done
  awk -v gt="$game_t" -v gm="$game_m" -v gc="$game_c" -v mt="$minimal_t" -v mm="$minimal_m" \
      -v mc="$minimal_c" -v jt="$jpeg_t" -v jm="$jpeg_m" -v jc="$jpeg_c" 'BEGIN {
    printf "kalvo2 / minimal-qt:       time %.2f x, memory %.2f x, cpu %.2f x (goal: time within 2 x, memory within 1.3 x)\n", gt / mt, gm / mm, gc / mc
    printf "kalvo2 / qt-with-one-jpeg: time %.2f x, memory %.2f x, cpu %.2f x\n", gt / jt, gm / jm, gc / jc
  }'
}

# Without a display, start a private one; -displayfd picks a free number, so
# runs beside other X servers cannot collide.
if [ -z "${DISPLAY:-}" ]; then
  mkfifo "$out/displayfd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/displayfd" 2>/dev/null &
  server=$!
  trap 'kill "$server"; rm -rf "$out"' EXIT
  read -r number <"$out/displayfd"
  export DISPLAY=":$number"
fi
run_all
