#!/usr/bin/env bash
# Start-up time and peak memory of the game beside a minimal Qt widgets
# window, both started the same way under Xvfb; prints the medians of RUNS
# starts each and the game's ratio to the minimal program.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (needs xvfb: apt-get install xvfb xauth)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-15}
probe=$build/bench/kalvo_startup_probe
minimal=$build/bench/kalvo_minimal_window
game_dir=$build/game

measure() {  # program, folder -> "ms kB" per line
  local program=$1 folder=$2
  for ((i = 0; i < runs; i++)); do
    (cd "$folder" && "$probe" "$program")
  done
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

run_all() {
  measure "$minimal" "$build" >/tmp/kalvo-minimal.txt
  measure "$game_dir/kalvo2" "$game_dir" >/tmp/kalvo-game.txt
  local mt mm gt gm
  mt=$(cut -d' ' -f1 /tmp/kalvo-minimal.txt | median)
  mm=$(cut -d' ' -f2 /tmp/kalvo-minimal.txt | median)
  gt=$(cut -d' ' -f1 /tmp/kalvo-game.txt | median)
  gm=$(cut -d' ' -f2 /tmp/kalvo-game.txt | median)
  printf '%-16s %10s %12s\n' program "start ms" "peak RSS kB"
  printf '%-16s %10s %12s\n' minimal-qt "$mt" "$mm"
  printf '%-16s %10s %12s\n' kalvo2 "$gt" "$gm"
  awk -v a="$gt" -v b="$mt" -v c="$gm" -v d="$mm" \
    'BEGIN { printf "ratio: time %.2f x, memory %.2f x (goal: within 1.5 x)\n", a / b, c / d }'
}

# Without a display, run again inside a virtual one.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$runs"
fi
run_all
