BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench shots sanitize deps configure build clean

run: build
	./$(BUILD)/quellix

test: build
	QT_QPA_PLATFORM=offscreen scripts/with-postgres ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	QT_QPA_PLATFORM=offscreen scripts/with-postgres $(BUILD)/bench/quellix_bench

# The whole suite, both backends, built with the address and undefined-behaviour
# sanitizers in a folder of its own; any sanitizer report fails its test. Qt has
# no frame pointers: only the slow unwinder gives a leak's whole stack, which
# the suppressions match.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/leak-suppressions.txt:print_suppressions=0 \
	  scripts/with-postgres ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# Pictures of the controls, one PNG each, into $(BUILD)/shots.
shots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tests/quellix_shots $(BUILD)/shots

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD)
