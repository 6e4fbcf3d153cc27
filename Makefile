# Thin wrapper around CMake. Every target first installs what is missing, and
# runs CMake's configure step each time, so that CMAKE_ARGS given now reach an
# existing build folder too (when nothing changed, nothing is rebuilt).
BUILD      ?= build
SANITIZE   ?= build-sanitize
BENCH      ?= build-bench
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all run test sanitize bench screenshot examples clean deps deps-run deps-package \
        build build-program package

all: build

# What running the program needs (scripts/install-deps run), what the Debian
# package needs, and everything the tests need as well.
deps-run:
	@scripts/install-deps run

deps-package:
	@scripts/install-deps package

deps:
	@scripts/install-deps test

build: deps
	cmake -S . -B $(BUILD) -DKOVELTA_TESTS=ON -DKOVELTA_BENCH=ON $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

# Only the program and the libraries it links: the tests, benchmarks and
# fuzzers are built by make test, make bench and make sanitize.
build-program: deps-run
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS) --target kovelta

# The program saves its layouts beside itself, in program/$(BUILD)/.
run: build-program
	"$$(scripts/program-path $(BUILD))"

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer,
# in a build folder of their own (with its own program folder).
sanitize: deps
	cmake -S . -B $(SANITIZE) -DKOVELTA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DKOVELTA_TESTS=ON \
	      -DKOVELTA_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(SANITIZE) -j $(JOBS)
	cd $(SANITIZE) && ctest --output-on-failure -j $(JOBS)

# Benchmarks in Release, in a build folder of their own with its own program
# folder, then bench/run measures and writes bench/results.md.
# With BASELINE=<commit>, that program is built too (in its own worktree and
# with its own benchmarks) and measured beside today's.
bench: deps
	cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DKOVELTA_TESTS=OFF -DKOVELTA_BENCH=ON \
	      $(CMAKE_ARGS)
	cmake --build $(BENCH) -j $(JOBS)
	$(if $(BASELINE),scripts/build-baseline $(BASELINE) $(BENCH)-baseline $(JOBS))
	KOVELTA_BENCH_BASELINE=$(if $(BASELINE),$(BENCH)-baseline/build) \
	    KOVELTA_BENCH_BASELINE_LABEL=$(BASELINE) bench/run $(BENCH)

# A PNG of the real window under Xvfb, for the README.
screenshot: build
	KOVELTA="$$(scripts/program-path $(BUILD))" scripts/screenshot docs/screenshot.png

# The example exports in docs/: the default layout and a furnished room, as
# PDF, SVG and PNG, written by `kovelta --export`.
examples: build
	for format in pdf svg png; do \
	  "$$(scripts/program-path $(BUILD))" --export docs/export-default.$$format docs/default-room.layout.txt && \
	  "$$(scripts/program-path $(BUILD))" --export docs/export-furnished.$$format tests/data/layouts/furnished-2.0.txt || exit 1; \
	done

# The Debian package, dist/kovelta_VERSION_ARCH.deb (scripts/make-package).
package: deps-package
	JOBS=$(JOBS) scripts/make-package dist

# Removes the build folders and the programs they built, never saved layouts:
# each program folder keeps whatever else is in it. (program/kovelta is where
# every build tree put its program before each had a folder of its own.)
clean:
	@for tree in $(BUILD) $(SANITIZE) $(BENCH); do \
	    if [ -f "$$tree/CMakeCache.txt" ]; then \
	        program=$$(scripts/program-path "$$tree") && rm -f "$$program" && \
	        rmdir --ignore-fail-on-non-empty "$$(dirname "$$program")" 2>/dev/null; \
	    fi; \
	done; true
	rm -rf $(BUILD) $(SANITIZE) $(BENCH) dist
	rm -f program/kovelta
