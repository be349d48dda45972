# The front door. The build itself is CMake's: see CMakePresets.json.

SOURCES = $(shell find $(wildcard src tests tools bench) -name '*.cpp' -o -name '*.h')
CTEST = ctest --output-on-failure --no-tests=error --parallel $(shell nproc)
FUZZ_SECONDS = 600

.PHONY: run test bench fuzz format check-format packages
.NOTPARALLEL:

# `make run IMAGE=path` opens that cartridge or disc instead of the demo. The path reaches the script through the
# environment, so that no character in it needs quoting.
IMAGE =
run: export IMAGE_PATH := $(or $(value IMAGE),build/windows/demo.jag)
run: configure-windows
	cmake --build build/windows --target halvorix launcher $(if $(value IMAGE),,demo)
	@scripts/run "$$IMAGE_PATH"

# The lint needs build/native's compile database too, for what only that build compiles.
test: check-format build-sanitize build-windows configure-native
	scripts/lint
	$(CTEST) --test-dir build/sanitize
	scripts/wine-session $(CTEST) --test-dir build/windows

bench: configure-native
	cmake --build build/native --target bench_time bench_count
	scripts/bench

fuzz: configure-fuzz
	cmake --build build/fuzz --target fuzzers
	scripts/fuzz $(FUZZ_SECONDS) $(FUZZERS)

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

build-%: configure-%
	cmake --build build/$*

configure-%: packages
	cmake --preset $* --log-level=WARNING

packages:
	@scripts/install-packages
