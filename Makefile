# Quelm97 — `make run` starts the editor, `make test` runs every test.
BUILD ?= build
# `make run`, `make install` and `make deb` build here, without warnings as errors and without the
# tests, so that they and `make test` never rebuild each other's objects.
RUN_BUILD ?= build-run
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
# The X display the real-window benchmark may take for its own Xvfb.
BENCH_DISPLAY ?= 99
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
PREFIX ?= /usr/local
# What running and installing need: the program, the spelling tool, the dictionaries, the changelog.
PROGRAM_TARGETS = quelm97 quelm-spell dictionaries quelm_changelog
# `make test` builds with warnings as errors; `make run` does not.
WERROR ?= OFF

.PHONY: deps deps-run build build-run run install test test-asan bench fuzz format format-check \
	install-hooks clean uninstall deb tidy

deps:
	./scripts/install-deps

deps-run:
	./scripts/install-deps run

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DQUELM_TESTS=ON -DQUELM_WERROR=$(WERROR)
	cmake --build $(BUILD) -j$(JOBS)

# Without GoogleTest: the tests are left out.
build-run: deps-run
	cmake -S . -B $(RUN_BUILD) $(CMAKE_FLAGS) -DQUELM_TESTS=OFF
	cmake --build $(RUN_BUILD) -j$(JOBS) --target $(PROGRAM_TARGETS)

run: build-run
	$(RUN_BUILD)/bin/quelm97 $(ARGS)

# Only copies what `make build-run` (or `make run`) built; honours DESTDIR for a staged install.
install:
	@test -x $(RUN_BUILD)/bin/quelm97 || \
		{ echo "Nothing built in $(RUN_BUILD): run make build-run first." >&2; exit 1; }
	DESTDIR="$(DESTDIR)" cmake --install $(RUN_BUILD) --prefix $(PREFIX)

# Removes what `make install` with the same PREFIX and DESTDIR put there.
uninstall:
	DESTDIR="$(DESTDIR)" ./scripts/uninstall $(RUN_BUILD) $(PREFIX)

# quelm97_VERSION_ARCH.deb in this folder, stripped, from the same build as `make run`.
deb: build-run
	rm -rf $(RUN_BUILD)/deb
	cd $(RUN_BUILD) && cpack -G DEB -B deb
	cp $(RUN_BUILD)/deb/quelm97_*.deb .

test: WERROR = ON
test: format-check build test-asan
	./scripts/tidy $(BUILD) $(JOBS)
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
	@echo "== Replace All in the real window under Xvfb and openbox"
	bench/window/replace-xvfb.sh $(BENCH_BUILD)/bin $(BENCH_DISPLAY)
	@echo "== Replace All in the real program, driven by xdotool, against the benchmark"
	bench/window/replace-program.sh $(BENCH_BUILD)/bin $(BENCH_DISPLAY)
	@echo "== The same with lines wider than the window, and in one 100,000-character line"
	bench/window/replace-program.sh $(BENCH_BUILD)/bin $(BENCH_DISPLAY) 3 wide
	bench/window/replace-program.sh $(BENCH_BUILD)/bin $(BENCH_DISPLAY) 3 longline
	@echo "== Idle with one 800,000-character line in the real program, against a bare QPlainTextEdit"
	bench/window/longline-program.sh $(BENCH_BUILD)/bin $(BENCH_DISPLAY)
	@echo "== Instructions against the bare Qt yardsticks (callgrind, offscreen)"
	bench/window/count-instructions.sh $(BENCH_BUILD)/bin
	@echo "== Instructions of the spelling engine against Aspell and Hunspell (callgrind)"
	bench/spellcompare/count-instructions.sh $(BENCH_BUILD)/bin
	@echo "== Words each dictionary flags in real prose against Hunspell; time against Aspell"
	bench/spellcompare/coverage.sh $(BENCH_BUILD)/bin

# Every reader of outside bytes under libFuzzer (ASan and UBSan), FUZZ_SECONDS each, at most
# FUZZ_INPUT_SECONDS an input; new inputs go to $(FUZZ_BUILD)/corpus/NAME, the checked-in seeds in
# fuzz/corpus/NAME stay as they are. Fails when any target found something (the input is kept as
# $(FUZZ_BUILD)/NAME-crash-*).
FUZZ_TARGETS = dictionary textfile settings recovery userdictionary ispellpipe commandline help
FUZZ_INPUT_SECONDS ?= 10
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
		-DQUELM_ENGINE_ONLY=ON -DQUELM_FUZZ=ON -DQUELM_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	failed=""; for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t; echo "== fuzz_$$t"; \
		LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan.supp $(FUZZ_BUILD)/bin/fuzz_$$t \
			-max_total_time=$(FUZZ_SECONDS) -timeout=$(FUZZ_INPUT_SECONDS) -max_len=16384 \
			-artifact_prefix=$(FUZZ_BUILD)/$$t- $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t \
			|| failed="$$failed $$t"; \
	done; test -z "$$failed" || { echo "Findings in:$$failed" >&2; exit 1; }

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails on any file that `make format` would change.
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# clang-tidy over every source (`make test` checks only what changed since main).
tidy: build
	TIDY_ALL=1 ./scripts/tidy $(BUILD) $(JOBS)

# Runs the format check on the staged files before every commit.
install-hooks:
	mkdir -p "$$(git rev-parse --git-path hooks)"
	ln -sf "$(CURDIR)/scripts/pre-commit" "$$(git rev-parse --git-path hooks)/pre-commit"

clean:
	rm -rf $(BUILD) $(RUN_BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
