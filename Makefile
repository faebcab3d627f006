# Everyday commands; CMake and Ninja do the real work in $(BUILD).
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test run clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The suite runs twice: once in the environment's locale and once under a
# German locale, whose decimal comma must change nothing.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(BUILD) && QUORBEL_TEST_LOCALE=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 ctest --output-on-failure -j $(JOBS)

run: build
	./$(BUILD)/quorbel-eval

clean:
	rm -rf $(BUILD)
