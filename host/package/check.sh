#!/usr/bin/env bash
# check.sh <package.deb> <scratch-dir>
# The desktop package as a player's machine gets it: lintian finds no error; unpacked into a scratch
# root (dpkg -x, no root needed), its menu entry and metainfo validate and the emblem is there in
# every size; the installed velmora starts under a virtual display to its title screen and quits
# by its menu's key; then the scratch root is removed again and nothing of it is left.
set -euo pipefail
deb="$1"
scratch="$(realpath -m "$2")"
here="$(cd "$(dirname "$0")" && pwd)"
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$deb" ] || fail "no package at $deb (make package)"
rm -rf "$scratch"
mkdir -p "$scratch"

# lintian lists its warnings and information; only errors fail the check.
lintian --fail-on error "$deb" || fail "lintian reports errors"

root="$scratch/root"
dpkg -x "$deb" "$root"
app=com.velmora.game
desktop-file-validate "$root/usr/share/applications/$app.desktop" || fail "the menu entry does not validate"
grep -qx "Icon=$app" "$root/usr/share/applications/$app.desktop" || fail "the menu entry names another icon"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" >/dev/null || fail "the metainfo does not validate"
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "no ${size}-pixel icon at $icon"
done
[ -s "$root/usr/share/icons/hicolor/scalable/apps/$app.svg" ] || fail "no scalable icon"
[ -s "$root/usr/share/doc/velmora/copyright" ] || fail "no copyright file"

xvfb-run -a -s "-screen 0 1920x1080x24" python3 "$here/../tests/e2e/run.py" installed \
  "$root/usr/games/velmora" "$scratch/data"

rm -rf "$root"
[ ! -e "$root" ] || fail "the scratch root was not removed"
echo "ok: $(basename "$deb") ($(du -h "$deb" | cut -f1)) installs, starts to its title screen and is removed again"
