#!/usr/bin/env bash
# The desktop files as installed (their own component, which goes with the
# program): the desktop entry checked by
# desktop-file-validate (no error, warning or hint), the AppStream metadata
# by appstreamcli together with the entry it launches, and the icon the
# entry names present in every size, each PNG as large as its folder says.
# Usage: desktop_files.sh CMAKE BUILD_DIR APP_ID
set -euo pipefail
cmake=$1 build=$2 id=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root "$cmake" --install "$build" --prefix /usr --component desktop >/dev/null
entry=$root/usr/share/applications/$id.desktop
report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] || {
  echo "desktop-file-validate: $report" >&2
  exit 1
}
appstreamcli validate-tree --no-net --pedantic "$root/usr"

icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [ "$width x $height" = "$size x $size" ] || {
    echo "$png is $width x $height" >&2
    exit 1
  }
done
echo "desktop entry, metadata and icons are valid"
