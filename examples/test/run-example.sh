#!/bin/sh
# Runs one example and compares what it prints with the expected files.
#   run-example.sh VORIN NAME STATUS CLOCK CLOCK_LIB [ARG...]
# VORIN is the interpreter and NAME the example: NAME.sh is run with sh,
# a NAME.vr starting with #! is run directly (with VORIN's folder first on the
# PATH), any other NAME.vr with VORIN -f NAME.vr; the ARGs follow. Standard
# output must equal NAME.out, standard error NAME.err (or be empty when there
# is no NAME.err), and the exit status STATUS. CLOCK is "-", or the time in
# seconds since 1970 that the example sees as now (CLOCK_LIB, a library
# loaded with LD_PRELOAD, makes time() return it). Times are in UTC.
set -eu
vorin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
name=$2
status=$3
clock=$4
clock_lib=$5
case $clock_lib in /*) ;; *) clock_lib=$(pwd)/$clock_lib ;; esac
shift 5
examples=$(cd "$(dirname "$0")/.." && pwd)

# A fresh copy of the examples, so that what an example writes stays there.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -Rp "$examples"/. "$work"
cd "$work"

TZ=UTC0
LC_ALL=C
export TZ LC_ALL
# Runs its arguments as a command, with the clock fixed when CLOCK asks so.
run() {
  if [ "$clock" = - ]; then
    "$@"
  else
    # A sanitizer build wants its runtime loaded first; the helper is harmless.
    env LD_PRELOAD="$clock_lib" FIXED_CLOCK="$clock" \
      ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" "$@"
  fi
}

rc=0
if [ -f "$name.sh" ]; then
  VORIN=$vorin
  export VORIN
  run sh "./$name.sh" "$@" > out 2> err < /dev/null || rc=$?
elif [ "$(head -c 2 "$name.vr")" = "#!" ]; then
  PATH=$(dirname "$vorin"):$PATH
  export PATH
  run "./$name.vr" "$@" > out 2> err < /dev/null || rc=$?
else
  run "$vorin" -f "$name.vr" "$@" > out 2> err < /dev/null || rc=$?
fi

ok=1
if ! cmp -s out "$name.out"; then
  echo "$name: standard output differs from $name.out:"
  diff "$name.out" out || true
  ok=0
fi
[ -f "$name.err" ] || : > "$name.err"
if ! cmp -s err "$name.err"; then
  echo "$name: standard error differs from the expected one:"
  diff "$name.err" err || true
  ok=0
fi
if [ "$rc" != "$status" ]; then
  echo "$name: exit status $rc, expected $status"
  ok=0
fi
[ "$ok" = 1 ]
