# The commands of the README:
#   make play   set up, build and start the game
#   make test   set up, build with the sanitizers and run every test
#   make web    set up, build the phone build and serve it on localhost
JOBS ?= $(shell nproc)
# Debian's Emscripten runs its JavaScript optimizer with the system's modules.
export NODE_PATH := /usr/share/nodejs

.PHONY: play test deps build build-test bench clean web build-web test-web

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

test: build-test
	cd build-test && ctest --output-on-failure -j $(JOBS)

bench: build
	for b in build/bench/bench-*; do $$b; done

build-web:
	./scripts/install-deps web
	emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel -DLOCKOUT_TESTS=OFF -DLOCKOUT_BENCH=OFF
	cmake --build build-web -j $(JOBS)

web: build-web
	node scripts/serve-web.mjs build-web/web

# The browser test alone, with everything it needs installed and built.
test-web:
	./scripts/install-deps browser
	$(MAKE) build-web
	./scripts/test-web build-web

clean:
	rm -rf build build-test build-web
