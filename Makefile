# Thin wrapper around CMake. `make` builds the optimised binary at build/vorin;
# `make test` builds with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs
# every unit and end-to-end test through CTest, then does the same in an optimised build;
# `make install` installs below PREFIX (into DESTDIR when given), `make uninstall` removes it again.
# `make format-check` tells whether every C++ file is formatted as .clang-format says.
#
# The output is quiet: CMake's configure messages, its per-file progress lines and the lines of
# passing tests are left out; compiler warnings and errors, CMake's own warnings and errors and
# each failing test with its whole output still show. `make V=1 ...` shows everything.
JOBS ?= $(shell nproc)
WERROR ?= $(if $(VORIN_WERROR),ON,OFF)
PREFIX ?= /usr/local
V ?=

# No "Entering directory" lines from the makes that CMake runs (they inherit MAKEFLAGS).
MAKEFLAGS += --no-print-directory

ifeq ($(V),)
RULE_MESSAGES := OFF
CTEST = sh tools/quiet-ctest.sh $(1) $(JOBS)
Q := @
else
RULE_MESSAGES := ON
CTEST = cd $(1) && ctest --output-on-failure -j $(JOBS)
Q :=
endif

# $(call configure,DIR,OPTIONS): configures DIR quietly (CMake writes its warnings and errors on
# standard error, which stays).
configure = cmake -S . -B $(1) -DCMAKE_RULE_MESSAGES=$(RULE_MESSAGES) -DCMAKE_TARGET_MESSAGES=$(RULE_MESSAGES) $(2) \
  >/dev/null

.PHONY: all vorin test run install uninstall bench fuzz clean format format-check

all: vorin

vorin:
	$(Q)$(call configure,build,-DCMAKE_BUILD_TYPE=Release -DVORIN_TESTS=OFF -DVORIN_WERROR=$(WERROR))
	$(Q)cmake --build build -j $(JOBS) --target vorin
	@echo "build/vorin: ready"

# The sanitizer build catches memory faults; the optimised build is tested too, since some code
# (the reuse of small text blocks) is active only outside sanitizer builds. Warnings are judged in
# the first build: GCC 12 gives false -Wrestrict warnings on string concatenation at -O3, so the
# optimised build leaves that one out.
test:
	@echo "build-asan: building with AddressSanitizer and UndefinedBehaviorSanitizer"
	$(Q)$(call configure,build-asan,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORIN_SANITIZE=ON -DVORIN_WERROR=$(WERROR))
	$(Q)cmake --build build-asan -j $(JOBS)
	$(Q)$(call CTEST,build-asan)
	@echo "build-release: building optimised"
	$(Q)$(call configure,build-release,-DCMAKE_BUILD_TYPE=Release -DVORIN_WERROR=OFF -DCMAKE_CXX_FLAGS=-Wno-restrict)
	$(Q)cmake --build build-release -j $(JOBS)
	$(Q)$(call CTEST,build-release)

# A small example: the ten most frequent words of the README.
run: vorin
	build/vorin -f examples/wordfreq.vr README.md

# The binary is stripped on the way; cmake --install honours DESTDIR and records every file it
# writes in build/install_manifest.txt.
install: vorin
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)" --strip

# Removes the files that the last `make install` wrote, as build/install_manifest.txt lists them
# (below the prefix; give the same DESTDIR as to `make install`), then the documentation folder
# if nothing else is left in it.
uninstall:
	@test -f build/install_manifest.txt || { echo "uninstall: build/install_manifest.txt is missing: nothing was installed from this tree" >&2; exit 1; }
	@while IFS= read -r file || [ -n "$$file" ]; do \
	  if [ -e "$(DESTDIR)$$file" ] || [ -L "$(DESTDIR)$$file" ]; then rm -f -- "$(DESTDIR)$$file" && echo "removed $(DESTDIR)$$file"; fi; \
	done < build/install_manifest.txt
	@sed -n 's|^\(.*/share/doc/vorin\)/.*|\1|p' build/install_manifest.txt | sort -u | while IFS= read -r dir; do \
	  if [ -d "$(DESTDIR)$$dir" ]; then find "$(DESTDIR)$$dir" -depth -type d -empty -delete; fi; \
	done
	@rm -f build/install_manifest.txt

bench: vorin
	$(Q)cmake --build build -j $(JOBS)
	@if [ -x bench/run.sh ]; then bench/run.sh; fi

# Coverage-guided fuzzing with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer:
# builds the targets of fuzz/ in build-fuzz/ and runs each for FUZZ_SECONDS (all at once). Fails
# when a target finds something; the findings are kept in build-fuzz/findings/<target>/.
FUZZ_SECONDS ?= 60
fuzz:
	JOBS=$(JOBS) fuzz/run.sh $(FUZZ_SECONDS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Lists every place that `make format` would change and fails when there is one.
format-check:
	clang-format --dry-run -Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan build-release build-fuzz
