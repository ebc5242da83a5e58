#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each for SECONDS, all at once, from
# a copy of the committed seed corpus (fuzz/corpus/<target>/ itself is never changed).
#
#   fuzz/run.sh SECONDS [fuzz_compile] [fuzz_regex] [fuzz_run]
#
# Prints per target the runs done and whether it found anything; findings (crash-*, leak-*,
# timeout-*, oom-*) are kept in build-fuzz/findings/<target>/ with the target's log. Exits
# non-zero when any target found something. Environment: CXX_FUZZ (default clang++), JOBS (build
# parallelism), VORIN_FUZZ_AVOID (fuzz_run: letters of known crash shapes to leave out, see
# fuzz/program_generator.h), FUZZ_RSS_MB (memory limit per target, default 4096: a process keeps
# the constant texts of every program it ran, about 4 KB per fuzz_run run, so long runs grow).
set -uo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run.sh SECONDS [target...]" >&2
  exit 2
fi
seconds=$1
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_compile fuzz_regex fuzz_run)

build="$PWD/build-fuzz"
cxx=${CXX_FUZZ:-clang++}
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORIN_FUZZ=ON -DVORIN_TESTS=OFF >/dev/null || exit 2
cmake --build "$build" -j "$jobs" --target "${targets[@]}" >"$build/build.log" 2>&1 || {
  tail -40 "$build/build.log" >&2
  exit 2
}

# Files the generated programs write land in a temporary folder per fuzz_run process.
export TMPDIR="$build/tmp"
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"

for t in "${targets[@]}"; do
  findings="$build/findings/$t"
  work="$build/corpus/$t"
  mkdir -p "$findings" "$work"
  rm -f "$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-*
  # -close_fd_mask=3: the runs' own output is dropped; sanitizer reports still reach the log.
  "$build/fuzz/$t" -max_total_time="$seconds" -timeout=25 -rss_limit_mb="${FUZZ_RSS_MB:-4096}" \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$findings/" \
    "$work" "$PWD/fuzz/corpus/$t" >"$findings/log" 2>&1 &
done
wait

status=0
for t in "${targets[@]}"; do
  findings="$build/findings/$t"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$findings/log" | tail -1)
  found=$(ls "$findings" | grep -E '^(crash|leak|timeout|oom)-' || true)
  if [ -n "$found" ]; then
    status=1
    echo "$t: ${runs:-?} runs in ${seconds} s, FOUND: $(echo $found) (see $findings/log)"
  elif ! grep -q '^Done [0-9]* runs' "$findings/log"; then
    status=1
    echo "$t: did not finish (see $findings/log)"
  else
    echo "$t: ${runs:-?} runs in ${seconds} s, nothing found"
  fi
done
rm -rf "$TMPDIR"
exit $status
