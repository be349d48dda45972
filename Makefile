# The front door. The build itself is CMake's: see CMakePresets.json.

SOURCES = $(shell find $(wildcard src tests bench) -name '*.cpp' -o -name '*.h')
CTEST = ctest --output-on-failure --no-tests=error --parallel $(shell nproc)

.PHONY: test format check-format packages
.NOTPARALLEL:

test: check-format build-sanitize build-windows
	$(CTEST) --test-dir build/sanitize
	scripts/wine-session $(CTEST) --test-dir build/windows

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

build-%: packages
	cmake --preset $* --log-level=WARNING
	cmake --build build/$*

packages:
	@scripts/install-packages
