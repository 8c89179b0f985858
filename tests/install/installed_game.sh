#!/usr/bin/env bash
# Installs the game into a temporary root, as a package would (prefix /usr),
# and checks the installed tree itself:
#  - exactly the program, the game's read-only files, the desktop entry
#    and the metadata (both named by the game's id), the icons and the
#    manual pages are installed;
#  - the installed program answers --version and --help without a display;
#  - started from an unrelated folder that holds a folder named Graph (a home
#    folder may), with HOME and the XDG folders in the temporary folder, the
#    game finds its pictures, help and music in the installed data folder,
#    and a save and the records land in the user's folder and nowhere else;
#    the window names the installed desktop entry;
#  - started without HOME, it keeps them in the working folder. The probe
#    that plays it lies beside the installed program, so it chooses its
#    folders as the program does.
# Usage: installed_game.sh CMAKE BUILD_DIR PROBE VERSION BINDIR APP_ID
set -euo pipefail
cmake=$1 build=$2 probe=$3 version=$4 bindir=$5 id=$6
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root

fail() { echo "FAILED: $*" >&2; exit 1; }

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null

# The installed tree, file by file.
program=usr/$bindir/kalvo2
expected=(
  "$program"
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  usr/share/man/man6/kalvo2.6 usr/share/man/ru/man6/kalvo2.6
  usr/share/kalvo2/Firms.kvf usr/share/kalvo2/Frames.kvf usr/share/kalvo2/Events.kvf
  usr/share/kalvo2/help.hlp
)
for size in 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/kalvo2.png"); done
for n in 1 2 3 4 5 6 7; do expected+=("usr/share/kalvo2/Audio/$n.wav"); done
for f in Notebook.jpg Console.jpg Bloknote.jpg Calc.jpg Saod.jpg End.jpg Tablo.bmp T0.bmp T1.bmp \
         K0 K1 K2 K3 K4 K5 K6 K7 K8 K9 on Calcon Trans Yes No Rst Next Help Save Cucumber Exitt \
         C0 C1 C2 C3 C4 C5 C6 C7 C8 C9 Cc Cp Cm Cu Cd Cr; do
  case $f in *.*) ;; *) f=$f._ld ;; esac
  expected+=("usr/share/kalvo2/Graph/$f")
  # The set at twice the size: the same names, bitmaps and glyphs as PNG.
  case $f in *.bmp | *._ld) f=${f%.*}.png ;; esac
  expected+=("usr/share/kalvo2/Graph/@2x/$f")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) ||
  fail "the installed files differ from the expected ones (< expected, > installed)"
[ -x "$root/$program" ] || fail "the program is not executable"

# The command line, without any display.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/$program" --version) ||
  fail "--version failed"
[ "$out" = "kalvo2 $version" ] || fail "--version printed '$out'"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/$program" --help) ||
  fail "--help failed"
grep -q -- "--version" <<<"$out" || fail "--help printed no options: $out"

# A player's session somewhere else entirely.
home=$tmp/home
working=$tmp/elsewhere
mkdir -p "$home" "$working/Graph"
touch "$tmp/before"
cp "$probe" "$root/usr/$bindir/kalvo_installed_game_probe"
log=$(cd "$working" && env -u XDG_DATA_DIRS -u XDG_CONFIG_DIRS \
  HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
  "$root/usr/$bindir/kalvo_installed_game_probe" 2>&1) || fail "the installed game did not play: $log"
echo "$log"
grep -qx "data folder: $root/usr/share/kalvo2" <<<"$log" || fail "it did not read from the installed data folder"
grep -qx "player folder: $home/data/kalvo2" <<<"$log" || fail "it did not keep the saves in the user's folder"
grep -qx "desktop entry: $id.desktop" <<<"$log" || fail "the window names another desktop entry than $id.desktop"

saves=$home/data/kalvo2
[ "$(stat -c %s "$saves/saved.kvf")" = 4688 ] || fail "no saved game of 4688 bytes in $saves"
[ "$(stat -c %s "$saves/records.kvf")" = 88 ] || fail "no records of 88 bytes in $saves"
[ "$(ls -A "$working")" = Graph ] && [ -z "$(ls -A "$working/Graph")" ] ||
  fail "the working folder was written: $(ls -AR "$working")"
written=$(cd "$root" &&
  find . -newer "$tmp/before" ! -type d ! -name kalvo_installed_game_probe -printf '%P\n')
[ -z "$written" ] || fail "the installed tree was written: $written"
others=$(cd "$tmp" && find . -name '*.kvf*' ! -path './root/*' ! -path "./home/data/kalvo2/*" -printf '%P\n')
[ -z "$others" ] || fail "game files outside the user's folder: $others"
echo "saves and records in $saves; installed tree and working folder untouched"

# A user without a home folder: the saves stay where the game was started.
homeless=$tmp/homeless
mkdir -p "$homeless"
log=$(cd "$homeless" && env -u HOME -u XDG_DATA_HOME -u XDG_DATA_DIRS -u XDG_CONFIG_DIRS \
  XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" \
  QT_QPA_PLATFORM=offscreen "$root/usr/$bindir/kalvo_installed_game_probe" 2>&1) ||
  fail "the installed game did not play without HOME: $log"
rm "$root/usr/$bindir/kalvo_installed_game_probe"
grep -qx "player folder: $homeless" <<<"$log" || fail "without HOME the saves went elsewhere: $log"
[ "$(stat -c %s "$homeless/saved.kvf")" = 4688 ] || fail "no saved game in the working folder"
[ "$(stat -c %s "$homeless/records.kvf")" = 88 ] || fail "no records in the working folder"
echo "without HOME: saves and records in the working folder"
