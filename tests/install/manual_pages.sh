#!/usr/bin/env bash
# The manual pages, English and Russian, as man shows them: groff reads
# each without a warning, and each tells every option that the program's
# own --help prints.
# Usage: manual_pages.sh PROGRAM PAGE...
set -euo pipefail
program=$1
shift

fail() { echo "FAILED: $*" >&2; exit 1; }

# "  -h, --help   ..." and "  --host[=ПОРТ]  ...": the long names.
options=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help |
  grep -oE '^  (-[a-z], )?--[a-z]+' | grep -oE -- '--[a-z]+')
[ -n "$options" ] || fail "--help printed no options"

for page in "$@"; do
  warnings=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
  text=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -P-cbou "$page" 2>/dev/null)
  for option in $options; do
    grep -qF -- "$option" <<<"$text" || fail "$page does not tell $option"
  done
done
echo "manual pages: no warning, every option of --help told"
