#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line without any display: every answer, an error
# included, is Russian and comes before the program looks for a screen; with
# no screen to open the program says so in Russian instead of aborting.
# Usage: command_line.sh PROGRAM
set -uo pipefail
program=$1
failures=0
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# Variables set for the next runs, on top of an environment without any
# graphical session.
session=()

# run EXPECTED_STATUS STREAM PATTERN ARGS...: the status, and the pattern in
# the output stream (out or err); no English words of the toolkit there.
run() {
  local expected=$1 stream=$2 pattern=$3
  shift 3
  local out err status
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE \
    -u QT_QPA_PLATFORM LANG=C.UTF-8 LC_ALL=C.UTF-8 "${session[@]}" \
    "$program" "$@" 2>"$errors")
  status=$?
  err=$(cat "$errors")
  local text=$out
  [ "$stream" = err ] && text=$err
  if [ "$status" != "$expected" ]; then
    echo "FAILED: kalvo2 $* ended with $status, not $expected: $out $err"
    failures=$((failures + 1))
  elif ! grep -q -- "$pattern" <<<"$text"; then
    echo "FAILED: kalvo2 $* did not print '$pattern': $out $err"
    failures=$((failures + 1))
  elif grep -qiE 'Usage|Options|Unknown|Missing|could not|plugin' <<<"$out$err"; then
    echo "FAILED: kalvo2 $* printed English: $out $err"
    failures=$((failures + 1))
  fi
}

run 0 out "Использование:" --help
run 0 out "Параметры:" -h
run 0 out "^kalvo2 [0-9]" --version
run 0 out "^kalvo2 [0-9]" -platform offscreen --version
run 0 out "^kalvo2 [0-9]" -style=fusion -reverse -v
run 2 err "Неизвестный параметр «bogus»" --bogus
run 2 err "Неизвестный параметр «x»" -x
run 2 err "лишний аргумент «saved.kvf»" saved.kvf
run 2 err "Справка: kalvo2 --help" --bogus
run 2 err "Отсутствует значение" -platform
run 0 out "--host" --help
run 0 out "--join" --help
run 0 out "--code" --help
# The values of --host and --join may be left out, and the help shows them so.
run 0 out "^  --host\[=ПОРТ\]  " --help
run 0 out "^  --join\[=АДРЕС\[:ПОРТ\]\]  " --help
run 0 out "^  --code=КОД  " --help
run 2 err "неверный порт «70000»" --host=70000
run 2 err "неверный порт «x»" --host=x
run 2 err "неверный адрес «host/path»" --join=host/path --code=ABCD23
run 2 err "неверный адрес «a:b:c»" --join=a:b:c
run 2 err "неверный код игры «a-b»" --join=127.0.0.1 --code=a-b
run 2 err "нужен только с --join" --code=ABCD23
run 2 err "нельзя одновременно" --host --join=127.0.0.1

# No screen to open: status 1, and which display was tried. --help and
# --version above need none.
no_session="не найден графический сеанс"
run 1 err "$no_session (переменные DISPLAY и WAYLAND_DISPLAY не заданы)"
run 1 err "Запустите игру из графического сеанса"
run 1 err "$no_session (дисплей X «:99998» не отвечает)" -display :99998
run 1 err "$no_session" -platform xcb
session=(QT_QPA_PLATFORM=)
run 1 err "$no_session (переменные DISPLAY и WAYLAND_DISPLAY не заданы)"
session=(QT_QPA_PLATFORM=xcb)
run 1 err "$no_session (переменная DISPLAY не задана)"
session=(DISPLAY=:99999)
run 1 err "$no_session (дисплей X «:99999» не отвечает)"
session=(QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=kalvo-none XDG_RUNTIME_DIR=/nonexistent)
run 1 err "$no_session (дисплей Wayland «/nonexistent/kalvo-none» не отвечает)"
session=(QT_QPA_PLATFORM="wayland;xcb" DISPLAY=:99999)
run 1 err "дисплей X «:99999» не отвечает"

[ "$failures" = 0 ] || exit 1
echo "the command line answers in Russian without a display"
