#!/bin/sh
# Installs into a temporary DESTDIR and checks what was installed: a stripped
# vorin that runs an installed example, a manual page that man renders without
# warnings, the documents and examples of the source tree.
#   check-install.sh SOURCE_DIR BUILD_DIR
set -eu
src=$1
build=$2
fail() {
  echo "check-install: $*" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dest=$work/dest
DESTDIR=$dest cmake --install "$build" --prefix /usr/local --strip > "$work/install.log" ||
  fail "cmake --install failed: $(cat "$work/install.log")"
root=$dest/usr/local
docs=$root/share/doc/vorin

vorin=$root/bin/vorin
[ -x "$vorin" ] || fail "no executable $vorin"
if readelf -S "$vorin" | grep -q '\.symtab'; then
  fail "the installed binary is not stripped"
fi
"$vorin" -f "$docs/examples/wordfreq.vr" "$docs/examples/wordfreq.in" > "$work/out" ||
  fail "the installed vorin failed to run wordfreq.vr"
cmp -s "$work/out" "$docs/examples/wordfreq.out" ||
  fail "the installed vorin printed something else than wordfreq.out"

page=$root/share/man/man1/vorin.1
[ -f "$page" ] || fail "no manual page $page"
warnings=$(MANWIDTH=80 man --warnings=w -l -P cat "$page" 2>&1 > "$work/man.txt") ||
  fail "man -l failed on $page"
[ -z "$warnings" ] || fail "man warns about the installed page: $warnings"
grep -q 'vorin - ' "$work/man.txt" || fail "the installed page shows no NAME line"

for f in "$src"/README.md "$src"/NEWS.md "$src"/doc/*.md; do
  [ -e "$f" ] || continue
  cmp -s "$f" "$docs/$(basename "$f")" || fail "$(basename "$f") is not installed in $docs"
done
for f in "$src"/examples/*; do
  [ -f "$f" ] || continue
  case $f in */CMakeLists.txt) continue ;; esac
  cmp -s "$f" "$docs/examples/$(basename "$f")" || fail "$(basename "$f") is not installed in $docs/examples"
done
[ ! -e "$docs/examples/test" ] || fail "the example tests were installed"
[ -x "$docs/examples/select.vr" ] || fail "select.vr lost its execute permission"
[ -f "$root/share/vim/vimfiles/syntax/vorin.vim" ] || fail "the Vim syntax file is not installed"

# Everything installed is in the manifest that make uninstall reads (its paths
# leave DESTDIR out).
find "$dest" -type f | sort > "$work/found"
sed "s|^|$dest|" "$build/install_manifest.txt" | sort > "$work/listed"
cmp -s "$work/found" "$work/listed" || fail "install_manifest.txt does not list what was installed:
$(diff "$work/listed" "$work/found")"
