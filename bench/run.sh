#!/usr/bin/env bash
# Whole-program benchmarks: runs each program of bench/programs/ with vorin, mawk and gawk on the
# same work, checks that their outputs agree and prints a table of times, ratios and peak memory.
#
#   bench/run.sh [name...]        (names are bench/programs/NAME.awk without the suffix)
#
# Environment: VORIN (default build/vorin), MAWK, GAWK, RUNS (timed runs per interpreter, default 5),
# STAT (min or median of the timed runs, default min), LOG_MB (size of the generated log, default
# 100), GEN_LOG (the generator binary; default build/bench/gen_log, else compiled into bench/data/).
set -u

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 2

VORIN=${VORIN:-build/vorin}
MAWK=${MAWK:-mawk}
GAWK=${GAWK:-gawk}
RUNS=${RUNS:-5}
STAT=${STAT:-min}
LOG_MB=${LOG_MB:-100}
programs=bench/programs
data=bench/data
out=$data/out
mkdir -p "$out"

die() { echo "run.sh: $*" >&2; exit 2; }
[ -x "$VORIN" ] || die "no vorin binary at $VORIN (run make, or set VORIN)"
command -v "$MAWK" >/dev/null || die "mawk not found (set MAWK)"
command -v "$GAWK" >/dev/null || die "gawk not found (set GAWK)"
timecmd=/usr/bin/time
[ -x "$timecmd" ] || { timecmd=; echo "run.sh: /usr/bin/time missing: no memory figures (apt-get install time)" >&2; }

# The input a benchmark takes is named on a "# input: KIND" line of its .awk file:
# none (BEGIN only) or log (the generated log file). A "# compare: sorted" line compares the
# outputs as sorted lines (for walks over arrays, whose order differs between interpreters).
inputOf() { sed -n 's/^# input: *\([a-z]*\).*/\1/p' "$programs/$1.awk" | head -n 1; }
compareOf() { sed -n 's/^# compare: *\([a-z]*\).*/\1/p' "$programs/$1.awk" | head -n 1; }

logFile=$data/log-${LOG_MB}mb.txt
ensureLog() {
  [ -s "$logFile" ] && return 0
  local gen=${GEN_LOG:-build/bench/gen_log}
  if [ ! -x "$gen" ]; then
    gen=$data/gen_log
    if [ ! -x "$gen" ] || [ bench/gen_log.cpp -nt "$gen" ]; then
      echo "compiling $gen" >&2
      ${CXX:-c++} -O2 -std=c++20 -o "$gen" bench/gen_log.cpp || die "cannot compile bench/gen_log.cpp"
    fi
  fi
  echo "generating $logFile ($LOG_MB MiB)" >&2
  "$gen" "$LOG_MB" >"$logFile.tmp" && mv "$logFile.tmp" "$logFile" || die "gen_log failed"
}

# Benchmarks to run: the names given, else every program, BEGIN-only ones first.
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for kind in none log; do
    for f in "$programs"/*.awk; do
      n=$(basename "$f" .awk)
      [ "$(inputOf "$n")" = "$kind" ] && names+=("$n")
    done
  done
fi
for n in "${names[@]}"; do
  [ -f "$programs/$n.awk" ] && [ -f "$programs/$n.vr" ] || die "no benchmark $n ($programs/$n.awk and .vr)"
done

impls=(vorin mawk gawk)
# commandFor IMPL NAME: the command line for one interpreter (the input operand is added later).
commandFor() {
  case $1 in
    vorin) echo "$VORIN -f $programs/$2.vr" ;;
    mawk) echo "$MAWK -f $programs/$2.awk" ;;
    gawk) echo "$GAWK -f $programs/$2.awk" ;;
  esac
}

# runOnce OUTFILE CMD...: runs the command once with standard input empty; sets secs, kb, rc.
runOnce() {
  local dest=$1; shift
  local memf=$out/.mem t0 t1
  t0=$(date +%s%N)
  if [ -n "$timecmd" ]; then
    "$timecmd" -f %M -o "$memf" "$@" </dev/null >"$dest" 2>"$out/.err"
  else
    "$@" </dev/null >"$dest" 2>"$out/.err"
  fi
  rc=$?
  t1=$(date +%s%N)
  secs=$(( t1 - t0 ))
  kb=-
  [ -n "$timecmd" ] && kb=$(tail -n 1 "$memf")
}

statOf() {  # nanosecond figures on stdin -> seconds (min or median)
  sort -n | awk -v stat="$STAT" '{ v[NR] = $1 }
    END { if (NR == 0) { print "-"; exit }
          x = (stat == "median") ? v[int((NR + 1) / 2)] : v[1]; printf "%.3f\n", x / 1e9 }'
}

rows=()
for n in "${names[@]}"; do
  kind=$(inputOf "$n")
  input=()
  case $kind in
    none) ;;
    log) ensureLog; input=("$logFile") ;;
    *) die "$n: unknown input kind '$kind'" ;;
  esac

  # Check run: every interpreter's output kept, then compared.
  declare -A failed=() times=() mem=()
  for impl in "${impls[@]}"; do
    # shellcheck disable=SC2046
    runOnce "$out/$n.$impl" $(commandFor "$impl" "$n") "${input[@]}"
    if [ "$rc" -ne 0 ]; then
      failed[$impl]="exit $rc: $(head -c 200 "$out/.err" | head -n 1)"
      echo "$n: $impl ${failed[$impl]}" >&2
    fi
    mem[$impl]=$kb
    if [ "$(compareOf "$n")" = sorted ]; then
      LC_ALL=C sort "$out/$n.$impl" >"$out/.sorted" && mv "$out/.sorted" "$out/$n.$impl"
    fi
  done
  if ! cmp -s "$out/$n.mawk" "$out/$n.gawk"; then
    status="mawk/gawk differ"
    cmp -s "$out/$n.vorin" "$out/$n.mawk" || cmp -s "$out/$n.vorin" "$out/$n.gawk" || status="DIFFERS"
  elif cmp -s "$out/$n.vorin" "$out/$n.mawk"; then
    status=ok
  else
    status=DIFFERS
  fi
  [ -n "${failed[vorin]:-}" ] && status="vorin failed"
  if [ "$status" = DIFFERS ]; then
    echo "$n: vorin's output differs from mawk's; first differences:" >&2
    diff <(head -c 100000 "$out/$n.vorin") <(head -c 100000 "$out/$n.mawk") | head -n 6 >&2
  fi

  # Timed runs, interleaved so that drift in machine load touches every interpreter alike.
  declare -A samples=()
  for ((r = 0; r < RUNS; r++)); do
    for impl in "${impls[@]}"; do
      [ -n "${failed[$impl]:-}" ] && continue
      # shellcheck disable=SC2046
      runOnce /dev/null $(commandFor "$impl" "$n") "${input[@]}"
      samples[$impl]+="$secs "
      [ "$kb" != - ] && [ "$kb" -gt "${mem[$impl]}" ] 2>/dev/null && mem[$impl]=$kb
    done
  done
  for impl in "${impls[@]}"; do
    if [ -n "${samples[$impl]:-}" ]; then
      times[$impl]=$(printf '%s\n' ${samples[$impl]} | statOf)
    else
      times[$impl]=-
    fi
  done
  rows+=("$n ${times[vorin]} ${times[mawk]} ${times[gawk]} ${mem[vorin]} ${mem[mawk]} ${mem[gawk]} $status")
  echo "$n done" >&2
  unset failed times mem samples
done

echo
echo "$STAT of $RUNS runs, wall-clock seconds; peak resident memory in MiB; $(date -u +%Y-%m-%dT%H:%MZ)"
printf '%s\n' "${rows[@]}" | awk '
  function ratio(a, b) { return (a == "-" || b == "-" || b + 0 == 0) ? "-" : sprintf("%.2f", a / b) }
  function mib(k) { return (k == "-" || k == "") ? "-" : sprintf("%.1f", k / 1024) }
  BEGIN { printf "%-14s %8s %8s %8s %10s %10s %9s %8s %8s  %s\n", "benchmark", "vorin s", "mawk s",
            "gawk s", "vorin/mawk", "vorin/gawk", "vorin MiB", "mawk MiB", "gawk MiB", "output" }
  { st = $8; for (i = 9; i <= NF; i++) st = st " " $i
    printf "%-14s %8s %8s %8s %10s %10s %9s %8s %8s  %s\n", $1, $2, $3, $4, ratio($2, $3),
           ratio($2, $4), mib($5), mib($6), mib($7), st }'
