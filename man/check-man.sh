#!/bin/sh
# Checks the manual page: it renders without a single warning, both through
# groff and through man, and shows the project's version, which NEWS.md's
# latest entry names too.
#   check-man.sh PAGE VERSION NEWS
set -eu
page=$1
version=$2
news=$3
fail() {
  echo "check-man: $*" >&2
  exit 1
}
for tool in groff man; do
  command -v "$tool" > /dev/null 2>&1 || fail "$tool is needed (apt-get install groff-base man-db)"
done

warnings=$(groff -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns about $page:
$warnings"

out=$(mktemp)
trap 'rm -f "$out"' EXIT
warnings=$(MANWIDTH=80 man --warnings=w -l -P cat "$page" 2>&1 > "$out")
[ -z "$warnings" ] || fail "man warns about $page:
$warnings"
grep -q '^NAME' "$out" || fail "man shows no NAME section for $page"
grep -q 'vorin - ' "$out" || fail "man shows no 'vorin - ' line for $page"

grep -q "^\.TH VORIN 1 \"[^\"]*\" \"vorin $version\" " "$page" ||
  fail "the .TH line of $page does not name vorin $version"
latest=$(grep -m 1 '^## ' "$news" || true)
case $latest in
  *" $version "* | *" $version") ;;
  *) fail "the latest entry of $news ($latest) is not $version" ;;
esac
