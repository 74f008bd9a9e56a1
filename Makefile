BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench shots deps configure build clean

run: build
	./$(BUILD)/quellix

test: build
	QT_QPA_PLATFORM=offscreen scripts/with-postgres ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	QT_QPA_PLATFORM=offscreen scripts/with-postgres $(BUILD)/bench/quellix_bench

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
