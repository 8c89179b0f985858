#!/usr/bin/env bash
# The game's resident memory with its window at the notebook's own size and
# full screen: kalvo2 started from the game folder on a private Xvfb of each
# size, without a window manager, the window made full screen by F11 where
# told, a game's board and calculator shown, then the memory read once
# everything has been drawn. Prints a line for each case: the median of RUNS
# starts of the resident memory and its ratio to the first case's, then the
# same without the window's backing store. Qt shares that buffer with the X
# server (it is the process's shared memory, RssShmem), and every window of
# that size has one as large: the rest is the game's own.
# Usage: bench/window_memory.sh [BUILD_DIR] [RUNS] [SCREEN[:SCALE_FACTOR]:MODE ...]
#   MODE: window (the size the first start chooses) or full (F11)
#   default: 1024x768:1:window 3840x2160:1:full 3840x2160:2:full
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-5}
shift $(($# > 2 ? 2 : $#))
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(1024x768:1:window 3840x2160:1:full 3840x2160:2:full)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One start: the RSS in kB once the window is up (and full screen).
measure() {  # screen factor mode
  local screen=$1 factor=$2 mode=$3
  mkfifo "$out/fd"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$out/fd" 2>/dev/null &
  local server=$!
  local number
  read -r number <"$out/fd"
  rm "$out/fd"
  local config
  config=$(mktemp -d)
  (
    export DISPLAY=":$number" XDG_CONFIG_HOME=$config SDL_AUDIODRIVER=dummy QT_SCALE_FACTOR=$factor
    cd "$build/game"
    ./kalvo2 2>/dev/null &
    local game=$!
    local window
    window=$(xdotool search --sync --onlyvisible --name '^Kalvo 2' | head -1)
    # Keys go where the pointer is: there is no window manager to focus.
    xdotool mousemove --window "$window" 200 200
    sleep 1
    [ "$mode" = full ] && xdotool key F11 && sleep 1
    # A game's look: the start key's question and the board.
    xdotool key ctrl+n
    sleep 2
    [ -z "${SHOT:-}" ] || import -window root "$SHOT"
    awk '$1 == "VmRSS:" { rss = $2 } $1 == "RssShmem:" { shared = $2 }
         END { print rss, rss - shared }' "/proc/$game/status"
    kill "$game"
    wait "$game" 2>/dev/null || true
  )
  kill "$server"
  wait "$server" 2>/dev/null || true
  rm -rf "$config"
}

first=
for c in "${cases[@]}"; do
  IFS=: read -r screen factor mode <<<"$c"
  # Without a scale factor the second field is the mode.
  [ -n "$mode" ] || { mode=$factor; factor=1; }
  for ((i = 0; i < runs; i++)); do measure "$screen" "$factor" "$mode"; done >"$out/rss"
  rss=$(cut -d' ' -f1 <"$out/rss" | median)
  own=$(cut -d' ' -f2 <"$out/rss" | median)
  [ -n "$first" ] || { first=$rss; first_own=$own; }
  awk -v s="$screen" -v f="$factor" -v m="$mode" -v r="$rss" -v b="$first" \
    -v o="$own" -v c="$first_own" \
    'BEGIN { printf "%-10s QT_SCALE_FACTOR=%s %-6s %8d kB  %.2f x   without the backing store %8d kB  %.2f x\n",
                    s, f, m, r, r / b, o, o / c }'
done
