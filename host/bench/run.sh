#!/bin/sh
# Bench of the desktop host, one line per figure:
# - time from process start to the title screen being drawn, and the memory (PSS and RSS) of the
#   whole process tree (the host plus WebKit's web and network processes) while it is shown,
#   under a virtual display: once drawn, and at rest (15 s later, then held within 1 % for 3 s), as
#   after each round through every scene and document;
# - the asset scheme's throughput for a film of about 1 MB, fetched by the page through the web view;
# - serving that film from the asset table against Brotli's own decoding of the same stream
#   (asset_bench, no display).
#
#   host/bench/run.sh [build-dir]      (default: build)
#
# Measures the game when the build's web directory has a game page, else (or when the game does
# not reach its title screen) the stand-in test page.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
# The web directory the build packed (VELMORA_WEB_DIR), which may lie outside the tree.
web=$(sed -n 's/^VELMORA_WEB_DIR:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
web=${web:-$root/build/web}
host=$build/bin/velmora_e2e
page="the game"
if [ ! -f "$web/game/index.html" ]; then
  host=$build/bin/velmora_e2e_page
  page="the stand-in test page (no web build yet)"
fi
[ -x "$host" ] || { echo "missing $host: build it first (cmake --build $build --target $(basename "$host"))"; exit 1; }

# The packed film nearest to 1 MB, as the page addresses it (the asset bench picks the same one).
film=$(python3 - "$web/assets" <<'EOF'
import os, sys
try:
    films = [f for f in os.listdir(sys.argv[1]) if f.endswith(".mp4")]
except OSError:
    films = []
sizes = {f: os.path.getsize(os.path.join(sys.argv[1], f)) for f in films}
print("/assets/" + min(sizes, key=lambda f: abs(sizes[f] - (1 << 20))) if sizes else "")
EOF
)

bench() {
  VELMORA_BENCH_FILM=$film xvfb-run -a -s "-screen 0 1920x1080x24" \
    python3 "$root/host/tests/e2e/run.py" bench "$1" "$build/host/bench-data"
}
# The PSS or RSS ($3) in MiB of the bench's memory line that starts with $2.
memory() { sed -n "s/^host memory $2[^:]*:.* $3 \\([0-9.]*\\) MiB.*/\\1/p" "$1" | head -n 1; }
out=$build/host/bench-out
mkdir -p "$out"
echo "Desktop host, $page:"
if bench "$host" > "$out/game.txt"; then
  cat "$out/game.txt"
  if [ "$host" != "$build/bin/velmora_e2e_page" ]; then
    # The same process tree around the host's stand-in test page: what the game page itself costs
    # is the difference, which the machine's speed and WebKit's own share hardly move.
    echo "Desktop host, its stand-in test page:"
    film=""
    bench "$build/bin/velmora_e2e_page" > "$out/page.txt" || true
    cat "$out/page.txt"
    # Each figure of the game against the stand-in page at its title, once drawn or at rest alike.
    # The RSS difference too: it counts every shared page whole, so other programs hardly move it.
    for figure in "with:with:at the title, once drawn:120 MiB" "at rest with:at rest with:at rest at the title:120 MiB" \
                  "after every:with:after every scene and document:250 MiB" \
                  "at rest after every:at rest with:at rest after every scene and document:250 MiB" \
                  "after a second:with:after a second round:250 MiB, and no growth" \
                  "at rest after a second:at rest with:at rest after a second round:250 MiB, and no growth"; do
      game=${figure%%:*}
      rest=${figure#*:}
      page=${rest%%:*}
      rest=${rest#*:}
      game_pss=$(memory "$out/game.txt" "$game" PSS)
      game_rss=$(memory "$out/game.txt" "$game" RSS)
      page_pss=$(memory "$out/page.txt" "$page" PSS)
      page_rss=$(memory "$out/page.txt" "$page" RSS)
      [ -n "$game_pss" ] && [ -n "$page_pss" ] && awk -v g="$game_pss" -v p="$page_pss" -v gr="$game_rss" -v pr="$page_rss" \
        -v what="${rest%%:*}" -v goal="${rest#*:}" \
        'BEGIN { printf "the game page %s over the stand-in page: %.0f MiB (%.2f times its PSS; RSS %.0f MiB over; goal: at most %s over)\n", what, g - p, g / p, gr - pr, goal }'
    done
  fi
else
  cat "$out/game.txt"
  if [ "$host" != "$build/bin/velmora_e2e_page" ]; then
    echo "Desktop host, the stand-in test page instead:"
    film=""
    bench "$build/bin/velmora_e2e_page"
  fi
fi

if [ -x "$build/bin/asset_bench" ]; then
  "$build/bin/asset_bench" --benchmark_filter='^BM_(ServeFilm|BrotliDecompressFilm)$' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
median = {b["run_name"]: b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") == "median"}
serve, decode = median["BM_ServeFilm"], median["BM_BrotliDecompressFilm"]
scale = {"ns": 1e-3, "us": 1, "ms": 1e3, "s": 1e6}
each = serve["real_time"] * scale[serve["time_unit"]]
rate, alone = serve["bytes_per_second"] / 1e9, decode["bytes_per_second"] / 1e9
print(f"asset table, serving the film: {rate:.2f} GB/s ({each:.0f} us a response, median of 5)")
print(f"Brotli decoding the same stream alone: {alone:.2f} GB/s; serving takes {alone / rate:.2f} times as long")
'
else
  echo "missing $build/bin/asset_bench: build it with VELMORA_BENCH on (cmake --build $build --target asset_bench)"
fi
