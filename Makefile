# Thin wrapper around CMake. `make` builds the optimised binary at build/vorin;
# `make test` builds with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs
# every unit and end-to-end test through CTest, then does the same in an optimised build;
# `make install` installs below PREFIX (into DESTDIR when given), `make uninstall` removes it again.
JOBS ?= $(shell nproc)
WERROR ?= $(if $(VORIN_WERROR),ON,OFF)
PREFIX ?= /usr/local

.PHONY: all vorin test run install uninstall bench clean format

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
	cmake --build build -j $(JOBS)
	@if [ -x bench/run.sh ]; then bench/run.sh; fi

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan build-release
