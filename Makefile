# Quelm97 — `make run` starts the editor, `make test` runs every test.
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# `make test` builds with warnings as errors; `make run` does not.
WERROR ?= OFF

.PHONY: deps build run test test-asan bench fuzz format format-check install-hooks clean

deps:
	./scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DQUELM_WERROR=$(WERROR)
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/bin/quelm97 $(ARGS)

test: WERROR = ON
test: format-check build test-asan
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# Every test again under ASan and UBSan: the engine reads untrusted dictionary bytes, the rest
# untrusted files. Leak reports are off: Qt's and fontconfig's process-lifetime caches fill them.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUELM_SANITIZE=ON -DQUELM_ENGINE_ONLY=OFF \
		-DQUELM_WERROR=$(WERROR)
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
		ctest --output-on-failure -j$(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DQUELM_BENCH=ON
	cmake --build $(BENCH_BUILD) -j$(JOBS)
	set -e; for b in $(BENCH_BUILD)/bin/bench_*; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done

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

# Fails on any file that `make format` would change.
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# Runs the format check on the staged files before every commit.
install-hooks:
	mkdir -p "$$(git rev-parse --git-path hooks)"
	ln -sf "$(CURDIR)/scripts/pre-commit" "$$(git rev-parse --git-path hooks)/pre-commit"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
