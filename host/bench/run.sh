#!/bin/sh
# Start-up bench of the desktop host: time from process start to the title screen being drawn,
# and the memory (PSS and RSS) of the whole process tree — the host plus WebKit's web and
# network processes — while the title screen is shown. Runs under a virtual display.
#
#   host/bench/run.sh [build-dir]      (default: build)
#
# Measures the game when the web build is packed into the host, else (or when the game does not
# reach its title screen) the stand-in test page.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
host=$build/bin/velmora_e2e
page="the game"
if [ ! -f "$root/build/web/game/index.html" ]; then
  host=$build/bin/velmora_e2e_page
  page="the stand-in test page (no web build yet)"
fi
[ -x "$host" ] || { echo "missing $host: build it first (cmake --build $build)"; exit 1; }
bench() {
  xvfb-run -a -s "-screen 0 1920x1080x24" python3 "$root/host/tests/e2e/run.py" bench "$1" "$build/host/bench-data"
}
echo "Desktop host, $page:"
if ! bench "$host" && [ "$host" != "$build/bin/velmora_e2e_page" ]; then
  echo "Desktop host, the stand-in test page instead:"
  bench "$build/bin/velmora_e2e_page"
fi
