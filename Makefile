# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# A thin front over CMake: every target installs what it needs first.

BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)

RUN_PACKAGES  := cmake ninja-build g++ qt6-base-dev fonts-liberation
TEST_PACKAGES := $(RUN_PACKAGES) libgtest-dev libbenchmark-dev clang libclang-rt-14-dev

CMAKE_CONFIGURE = cmake -S . -G Ninja -Wno-dev

.PHONY: all run test build bench asan-test clean

all: build

build:
	tools/ensure-packages $(TEST_PACKAGES)
	$(CMAKE_CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run:
	tools/ensure-packages $(RUN_PACKAGES)
	$(CMAKE_CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target wycenix
	$(BUILD)/app/wycenix

# Every suite in the normal build (with the bounded fuzzer run), then every
# suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory asan-test

asan-test:
	tools/ensure-packages $(TEST_PACKAGES)
	$(CMAKE_CONFIGURE) -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DWYCENIX_SANITIZE=ON \
	  -DWYCENIX_FUZZ=OFF -DWYCENIX_BENCHMARKS=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/calc_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
