# Velmora: the one entry point. `make play` and `make test` are all a player or a reviewer needs;
# each installs what is missing and builds first.
#
#   make deps    install missing Debian packages (as root or through sudo) and npm packages
#   make build   install what is missing, then the native build into build/ (binaries in build/bin),
#                the WebAssembly build into build/wasm, the web build and the desktop host
#   make test    every test suite
#   make bench   engine benchmarks, natively and through the WebAssembly module
#   make fuzz    every libFuzzer target for FUZZ_SECONDS (default 600) each, side by side
#   make soak    200 kill -9 trials of the desktop host in the middle of its writes
#   make play    start the game
#   make package the desktop package build/velmora_<version>_<arch>.deb (CPack)
#   make media   install the media tools (make media-deps), then render the committed media again
#                where their sources changed (tools/media/README.md)
#   make clean   remove build/

BUILD := build
WASM_BUILD := $(BUILD)/wasm
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# How the WebAssembly build handles C++ exceptions: -fwasm-exceptions (WebAssembly's own
# instructions: Chrome 95, Firefox 100, Safari 15.2, Node 17 and later) or -fexceptions
# (Emscripten's JavaScript-based scheme: runs on any engine, up to 2.5 times slower).
WASM_EH ?= -fwasm-exceptions

# Debian's Emscripten runs its tools with the system's Node modules (acorn).
export NODE_PATH := /usr/share/nodejs

DEB_PACKAGES := cmake g++ make pkg-config nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev emscripten \
  libbrotli-dev nettle-dev libgtk-3-dev libwebkit2gtk-4.1-dev gstreamer1.0-libav chromium xvfb xauth openbox x11-utils libxtst6 imagemagick \
  clang libclang-rt-14-dev desktop-file-utils appstream lintian dpkg-dev librsvg2-bin icnsutils python3
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# what `make media` renders, records and encodes with (not needed by the ordinary build)
MEDIA_PACKAGES := blender python3-numpy ffmpeg webp imagemagick librsvg2-bin sox lame \
  festival festvox-us-slt-hts festvox-ru espeak-ng

# Shell lines that collect the packages of $(1) not yet installed, and install what was collected
MISSING = for p in $(1); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || missing="$$missing $$p"; \
	done
INSTALL = if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi

.PHONY: all deps media-deps build native wasm web host test typecheck unit e2e bench media play clean fuzz fuzz-build fuzz-smoke soak package package-check types

# The files of a test suite: a suite whose files have gone missing is an error, never a pass.
suite = $(or $(wildcard $(1)),$(error no test files match $(1): the suite is missing))

all: build

# Node and npm are looked for as commands: a machine may have them from elsewhere than Debian
# (NodeSource's nodejs carries its own npm and conflicts with Debian's npm package).
deps:
	@missing=""; \
	$(call MISSING,$(DEB_PACKAGES)); \
	command -v node >/dev/null 2>&1 || missing="$$missing nodejs"; \
	command -v npm >/dev/null 2>&1 || missing="$$missing npm"; \
	$(INSTALL)
	@if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then \
	  npm ci --no-audit --no-fund; \
	fi

# What is missing is installed first, as for `make test` and `make play`. The native tools and
# tests come next, then the WebAssembly core, then the web build that bundles it, and last the
# desktop host, which carries the web build inside its executable.
build: deps
	@$(MAKE) --no-print-directory native wasm web host

native:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Debian's Emscripten ships its system libraries prebuilt in a frozen cache
# (/usr/share/emscripten/cache); nothing is written there, so no user needs a cache of their own.
EMSCRIPTEN_ROOT ?= /usr/share/emscripten
wasm:
	@cmake -S . -B $(WASM_BUILD) -DCMAKE_BUILD_TYPE=Release -DVELMORA_WASM_EH=$(WASM_EH) \
	  -DCMAKE_TOOLCHAIN_FILE=$(EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake >/dev/null
	@cmake --build $(WASM_BUILD) -j $(JOBS)

web:
	@npx vite build --logLevel warn

host:
	@cmake --build $(BUILD) -j $(JOBS) --target velmora velmora_e2e

test: deps
	@$(MAKE) --no-print-directory build
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $(JOBS)
	node --disallow-code-generation-from-strings --test $(call suite,core/tests/*.test.mjs)
	@$(MAKE) --no-print-directory fuzz-smoke
	node --test $(call suite,tests/media/*.test.mjs)
	node --test $(call suite,tools/layers/*.test.mjs)
	@$(MAKE) --no-print-directory typecheck unit e2e package-check

# Types of the runtime, the views and the case's views, Svelte components included.
typecheck:
	npx svelte-check --tsconfig ./tsconfig.json --output human

unit:
	npx vitest run

# The TypeScript of the engine's JSON values, written from their description core/schema/velmora.json
# into core/generated/ (checked in; core/tests/types.test.mjs fails while it is stale).
types:
	node tools/types/generate.mjs

e2e:
	node --test --test-concurrency=1 $(call suite,tests/e2e/*.test.mjs)

# The desktop package of the host (which carries the web build), with its dependencies found by
# dpkg-shlibdeps; package-check unpacks it into a scratch root and starts it (host/package/check.sh).
package: deps
	@$(MAKE) --no-print-directory build
	@cd $(BUILD) && cpack -G DEB >/dev/null && ls velmora_*.deb

package-check: package
	host/package/check.sh "$$(ls -t $(BUILD)/velmora_*_$$(dpkg --print-architecture).deb | head -1)" $(BUILD)/package-check

bench: deps
	@$(MAKE) --no-print-directory build
	@mkdir -p $(BUILD)/bench
	@echo "Native (fastest of 5 runs):"
	@$(BUILD)/bin/engine_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
	  --benchmark_out=$(BUILD)/bench/native.json --benchmark_out_format=json | grep -v -E '_(mean|median|stddev|cv) '
	@echo
	@node core/bench/bench.mjs --native $(BUILD)/bench/native.json
	@echo
	@echo "Runtime (Node, through the WebAssembly core):"
	@npx vitest bench --run runtime/bench/ 2>&1 | grep -E 'dispatch median'
	@echo
	@echo "Browser (Chromium, loopback server):"
	@node tests/e2e/bench.mjs
	@echo
	@echo "Asset table (serving a 1 MB film against Brotli's raw decoding):"
	@$(BUILD)/bin/asset_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true | grep -E '_median|^Benchmark'
	@echo
	@echo "Desktop host (virtual display):"
	@host/bench/run.sh $(BUILD)

# Fuzz targets (engine/fuzz, host/fuzz): clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build of their own. Each grows its corpus under
# build/fuzz/corpus from the committed seeds and writes what breaks it under build/fuzz/findings.
FUZZ_BUILD := $(BUILD)/fuzz
FUZZ_SECONDS ?= 600
FUZZ_TARGETS := engine/session_line_fuzz engine/save_reader_fuzz host/request_path_fuzz host/ipc_message_fuzz \
  host/store_file_fuzz
fuzz-build:
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON \
	  -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(notdir $(FUZZ_TARGETS))

# A short fixed run over each target's seeds, so that a target that stops building or breaks on
# its seeds fails `make test`; what it finds new goes to build/fuzz/smoke, never into the seeds.
fuzz-smoke: fuzz-build
	@for t in $(FUZZ_TARGETS); do \
	  name=$$(basename $$t); rm -rf $(FUZZ_BUILD)/smoke/$$name; mkdir -p $(FUZZ_BUILD)/smoke/$$name; \
	  $(FUZZ_BUILD)/bin/$$name -runs=2000 -seed=1 -artifact_prefix=$(FUZZ_BUILD)/smoke/ \
	    $(FUZZ_BUILD)/smoke/$$name $$(dirname $$t)/fuzz/seeds/$$name \
	    >$(FUZZ_BUILD)/$$name.smoke.log 2>&1 || { tail -40 $(FUZZ_BUILD)/$$name.smoke.log; exit 1; }; \
	  echo "fuzz smoke $$name: $$(grep -o 'Done [0-9]* runs.*' $(FUZZ_BUILD)/$$name.smoke.log)"; \
	done

fuzz: deps fuzz-build
	@pids=""; for t in $(FUZZ_TARGETS); do \
	  name=$$(basename $$t); mkdir -p $(FUZZ_BUILD)/corpus/$$name $(FUZZ_BUILD)/findings/$$name; \
	  $(FUZZ_BUILD)/bin/$$name -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/findings/$$name/ $(FUZZ_BUILD)/corpus/$$name $$(dirname $$t)/fuzz/seeds/$$name \
	    >$(FUZZ_BUILD)/$$name.log 2>&1 & pids="$$pids $$!"; \
	done; status=0; \
	for p in $$pids; do wait $$p || status=1; done; \
	for t in $(FUZZ_TARGETS); do \
	  name=$$(basename $$t); \
	  echo "$$name: $$(grep -o 'stat::number_of_executed_units: [0-9]*' $(FUZZ_BUILD)/$$name.log | grep -o '[0-9]*$$') executions," \
	    "$$(ls $(FUZZ_BUILD)/findings/$$name | wc -l) finding(s), corpus $$(ls $(FUZZ_BUILD)/corpus/$$name | wc -l)"; \
	done; exit $$status

# Kill -9 trials of the desktop host during its writes (host/tests/soak.py); SOAK_TRIALS to change.
SOAK_TRIALS ?= 200
soak: build
	xvfb-run -a python3 host/tests/soak.py $(BUILD)/bin/velmora_e2e_page $(SOAK_TRIALS)

media-deps: deps
	@missing=""; $(call MISSING,$(MEDIA_PACKAGES)); $(INSTALL)

# Regenerates the committed media from their sources, with the media tools of tools/media/README.md
# (the voices read the case's texts through the native CLI). Each area's script redoes only what
# changed; the pictures come first, as the films start from and end on them.
media: media-deps native
	@for s in tools/media/flat/build $(filter-out tools/media/flat/build,$(wildcard tools/media/*/build)); do "$$s" || exit 1; done

# With a display the desktop window opens; without one the browser build is served on loopback.
play: deps
	@$(MAKE) --no-print-directory build
	@if { [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; } && [ -x $(BUILD)/bin/velmora ]; then \
	  $(BUILD)/bin/velmora; \
	else \
	  node tools/web/serve.mjs; \
	fi

clean:
	rm -rf $(BUILD)
