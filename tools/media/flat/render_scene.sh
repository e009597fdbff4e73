#!/bin/sh
# render_scene.sh SCENE OUT.webp [SCALE] [SAMPLES] [extra render.py options]
# Renders one scene of the flat with Cycles (8 threads), then smooths the remaining noise
# (hqdn3d) and scales to the picture size before the WebP encoding.
set -e
root=$(cd "$(dirname "$0")/../../.." && pwd)
scene=$1; out=$2; scale=${3:-0.5}; samples=${4:-32}; shift 4 2>/dev/null || shift $#
tmp=$(mktemp -d)
blender -b -P "$root/assets/src/flat/render.py" -- "$scene" "$tmp/r.png" --samples "$samples" --scale "$scale" "$@" >"$tmp/log" 2>&1 || { tail -20 "$tmp/log"; exit 1; }
size=$(identify -format '%wx%h' "$tmp/r.png")
case "$out" in */items/*) geom=1024:1024;; */earring_macro*) geom=654:858;; *overlays*) geom=$(echo "$size" | awk -Fx -v s="$scale" '{printf "%d:%d", $1/s, $2/s}');; *) geom=1536:2048;; esac
ffmpeg -loglevel error -y -i "$tmp/r.png" -vf "hqdn3d=3:2:0:0,scale=$geom:flags=lanczos" "$tmp/d.png"
cwebp -quiet -q 84 "$tmp/d.png" -o "$out"
grep -o 'Time: [0-9:.]*' "$tmp/log" | tail -1
rm -rf "$tmp"
