# The commands of the README:
#   make play   set up, build and start the game
#   make test   set up, build with the sanitizers and run every test
#   make web    set up, build the phone build and serve it on localhost
JOBS ?= $(shell nproc)
# Debian's Emscripten runs its JavaScript optimizer with the system's modules.
export NODE_PATH := /usr/share/nodejs

.PHONY: play test deps build build-test build-fuzz fuzz bench clean web build-web test-web

deps:
	./scripts/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOCKOUT_TESTS=OFF
	cmake --build build -j $(JOBS)

play: build
	@if [ -x build/lockout ] && [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then build/lockout; \
	else echo "No display (or no desktop window built): playing Level 1 headless."; \
	  build/lockout-play --echo tests/levels/level1.play; fi

build-test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DLOCKOUT_SANITIZE=ON -DLOCKOUT_BENCH=OFF
	cmake --build build-test -j $(JOBS)

# The phone build is tested too: its browser test runs among the others and
# may not be skipped here.
test: build-test
	./scripts/install-deps browser
	$(MAKE) build-web
	cd build-test && LOCKOUT_WEB_BUILD_REQUIRED=1 ctest --output-on-failure -j $(JOBS)
	@if command -v clang++ >/dev/null 2>&1; then $(MAKE) fuzz; \
	else echo "clang++ is not installed: the fuzzers are left out"; fi

# The fuzzers need clang; each runs FUZZ_SECONDS on its corpus, a few in the
# tests. A long run of one: nice -n 10 make fuzz FUZZ=shell FUZZ_SECONDS=3600
FUZZ_SECONDS ?= 4
FUZZ ?=
build-fuzz:
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOCKOUT_FUZZ=ON \
	  -DLOCKOUT_TESTS=OFF -DLOCKOUT_BENCH=OFF -DFUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build build-fuzz -j $(JOBS) --target fuzz-art fuzz-store fuzz-script fuzz-texts fuzz-shell

fuzz: build-fuzz
	cd build-fuzz && ctest --output-on-failure -j $(JOBS) -R '^fuzz-$(FUZZ)'

bench: build
	for b in build/bench/bench-*; do $$b; done

build-web:
	./scripts/install-deps web
	emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel -DLOCKOUT_TESTS=OFF -DLOCKOUT_BENCH=OFF -DLOCKOUT_FUZZ=OFF
	cmake --build build-web -j $(JOBS)

# HOST=0.0.0.0 serves it to phones on the same network; PORT picks the port.
# Only the command line sets them: a HOST or PORT that a shell or a host
# exports for its own ends is not taken for the game's.
ifneq ($(origin HOST),command line)
HOST := 127.0.0.1
endif
ifneq ($(origin PORT),command line)
PORT := 8960
endif
web: build-web
	node scripts/serve-web.mjs build-web/web --host $(HOST) --port $(PORT)

# The browser test alone, with everything it needs installed and built.
test-web:
	./scripts/install-deps browser
	$(MAKE) build-web
	./scripts/test-web build-web

clean:
	rm -rf build build-test build-fuzz build-web
