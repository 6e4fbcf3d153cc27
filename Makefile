# Thin wrapper around CMake. Every target first installs what is missing.
BUILD      ?= build
SANITIZE   ?= build-sanitize
BENCH      ?= build-bench
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all run test sanitize bench screenshot clean deps build build-program package

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Only the program and the library it links: the tests, benchmarks and
# fuzzers are built by make test, make bench and make sanitize.
build-program: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target kovelta

run: build-program
	./program/kovelta

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer,
# in a build folder of their own with the program placed beside it.
sanitize: deps
	cmake -S . -B $(SANITIZE) -DKOVELTA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DKOVELTA_BENCH=OFF \
	      -DKOVELTA_PROGRAM_DIR=$(CURDIR)/$(SANITIZE)/program $(CMAKE_ARGS)
	cmake --build $(SANITIZE) -j $(JOBS)
	cd $(SANITIZE) && ctest --output-on-failure -j $(JOBS)

# Benchmarks in Release, in a build folder of their own with its own program
# folder, then bench/run measures and writes bench/results.md.
bench: deps
	cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DKOVELTA_TESTS=OFF \
	      -DKOVELTA_PROGRAM_DIR=$(CURDIR)/$(BENCH)/program
	cmake --build $(BENCH) -j $(JOBS)
	bench/run $(BENCH)

# A PNG of the real window under Xvfb, for the README.
screenshot: build
	scripts/screenshot docs/screenshot.png

# The Debian package, dist/kovelta_VERSION_ARCH.deb (scripts/make-package).
package: deps
	JOBS=$(JOBS) scripts/make-package dist

# Removes the build folders and the built program, never saved layouts.
clean:
	rm -rf $(BUILD) $(SANITIZE) $(BENCH) dist
	rm -f program/kovelta
