# Thin wrapper around CMake. `make` builds the optimised binary at build/vorin;
# `make test` builds with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs
# every unit and end-to-end test through CTest.
JOBS ?= $(shell nproc)
WERROR ?= $(if $(VORIN_WERROR),ON,OFF)

.PHONY: all vorin test run bench fuzz clean format

all: vorin

vorin:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVORIN_TESTS=OFF -DVORIN_WERROR=$(WERROR) >/dev/null
	cmake --build build -j $(JOBS) --target vorin

# The sanitizer build catches memory faults; the optimised build is tested too, since some code
# (the reuse of small text blocks) is active only outside sanitizer builds. Warnings are judged in
# the first build: GCC 12 gives false -Wrestrict warnings on string concatenation at -O3.
test:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORIN_SANITIZE=ON -DVORIN_WERROR=$(WERROR) >/dev/null
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DVORIN_WERROR=OFF >/dev/null
	cmake --build build-release -j $(JOBS)
	cd build-release && ctest --output-on-failure -j $(JOBS)

# A small example: the ten most frequent words of the README.
run: vorin
	build/vorin -f examples/wordfreq.vr README.md

bench: vorin
	cmake --build build -j $(JOBS)
	@if [ -x bench/run.sh ]; then bench/run.sh; fi

# Coverage-guided fuzzing with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer:
# builds the targets of fuzz/ in build-fuzz/ and runs each for FUZZ_SECONDS (all at once). Fails
# when a target finds something; the findings are kept in build-fuzz/findings/<target>/.
FUZZ_SECONDS ?= 60
fuzz:
	JOBS=$(JOBS) fuzz/run.sh $(FUZZ_SECONDS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan build-release build-fuzz
