# Quelm97 — `make run` starts the editor, `make test` runs every test.
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
# The X display the real-window benchmark may take for its own Xvfb.
BENCH_DISPLAY ?= 99
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps build run test test-asan bench fuzz format clean

deps:
	./scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/bin/quelm97 $(ARGS)

test: build test-asan
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# The spelling engine reads untrusted dictionary bytes, so its tests also run under ASan and UBSan.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUELM_SANITIZE=ON -DQUELM_ENGINE_ONLY=ON
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DQUELM_BENCH=ON
	cmake --build $(BENCH_BUILD) -j$(JOBS)
	set -e; for b in $(BENCH_BUILD)/bin/bench_*; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done
	@echo "== Replace All in the real window under Xvfb and openbox"
	bench/window/replace-xvfb.sh $(BENCH_BUILD)/bin $(BENCH_DISPLAY)
	@echo "== Replace All in the real program, driven by xdotool, against the benchmark"
	bench/window/replace-program.sh $(BENCH_BUILD)/bin $(BENCH_DISPLAY)
	@echo "== Instructions against the bare Qt yardsticks (callgrind, offscreen)"
	bench/window/count-instructions.sh $(BENCH_BUILD)/bin

# Dictionary bytes plus a word through the engine, for a bounded time; new inputs go to
# $(FUZZ_BUILD)/corpus, the checked-in seeds stay as they are.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
		-DQUELM_ENGINE_ONLY=ON -DQUELM_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzz_dictionary
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/bin/fuzz_dictionary -max_total_time=$(FUZZ_SECONDS) -max_len=16384 \
		$(FUZZ_BUILD)/corpus fuzz/corpus

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
