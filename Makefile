# Everyday commands; CMake and Ninja do the real work in $(BUILD).
BUILD ?= build
JOBS ?= $(shell nproc)
# WERROR=ON turns compiler warnings into errors (CI builds so).
WERROR ?= OFF

.PHONY: all deps configure build test run bench fuzz sanitize clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DQUORBEL_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The suite runs twice: once in the environment's locale and once under a
# German locale, whose decimal comma must change nothing.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(BUILD) && QUORBEL_TEST_LOCALE=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 ctest --output-on-failure -j $(JOBS)

# The calculator needs a display; without one, say how to run it under Xvfb
# before building anything. Only the program itself is built.
run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2; \
	  echo "Start Quorbel on a virtual display with:  xvfb-run -a make run" >&2; \
	  echo "(xvfb-run comes with the Debian package xvfb:  apt-get install xvfb)" >&2; \
	  exit 1; \
	fi
	@$(MAKE) --no-print-directory configure
	@cmake --build $(BUILD) -j $(JOBS) --target quorbel
	./$(BUILD)/quorbel

# Side-by-side timings against muparser, then instructions per line by callgrind.
bench:
	@bash scripts/install-deps.sh --bench
	@cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORBEL_BUILD_BENCH=ON -DQUORBEL_BUILD_TESTS=OFF >/dev/null
	@cmake --build build-bench --target engine_bench corpus_pass
	./build-bench/bench/engine_bench --benchmark_min_time=0.2
	bash scripts/callgrind-corpus.sh build-bench/bench/corpus_pass

# Each fuzz job runs FUZZ_SECONDS; findings land in build-fuzz/artifacts.
FUZZ_SECONDS ?= 60
fuzz:
	@bash scripts/install-deps.sh --clang
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUORBEL_SANITIZE=fuzzer -DQUORBEL_BUILD_TESTS=OFF -DQUORBEL_BUILD_GUI=OFF >/dev/null
	@cmake --build build-fuzz --target fuzz_evaluate fuzz_listfiles
	bash scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

# The whole suite under AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer.
sanitize:
	@bash scripts/install-deps.sh --clang
	@cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUORBEL_SANITIZE=address -DQUORBEL_WERROR=$(WERROR) >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) build-bench build-fuzz build-sanitize
