#!/usr/bin/env bash
# Whole-program benchmarks: runs each program of bench/programs/ with vorin, mawk and gawk on the
# same work, checks that their outputs agree and prints a table of times, ratios and peak memory,
# then the median ratios over the set.
#
#   bench/run.sh [name...]        (names are bench/programs/NAME.awk without the suffix)
#
# Environment (bench/README.md has the details): VORIN (default build/vorin), MAWK, GAWK, RUNS
# (timed runs per interpreter, default 5), STAT (median or min of the timed runs, default median),
# LOG_MB, WORDS_MB, KEYS_MB (sizes of the generated inputs in MiB, default 100, 80, 80),
# QUAD_TEXT (letters of the quadratic-search text, default 16384), QUAD_RECORDS (records of 4000
# letters, default 50), GEN_DATA and REPEAT (the helper binaries; default build/bench/..., else
# compiled into bench/data/).
set -u

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 2

VORIN=${VORIN:-build/vorin}
MAWK=${MAWK:-mawk}
GAWK=${GAWK:-gawk}
RUNS=${RUNS:-5}
STAT=${STAT:-median}
LOG_MB=${LOG_MB:-100}
WORDS_MB=${WORDS_MB:-80}
KEYS_MB=${KEYS_MB:-80}
QUAD_TEXT=${QUAD_TEXT:-16384}
QUAD_RECORDS=${QUAD_RECORDS:-50}
programs=bench/programs
data=bench/data
out=$data/out
mkdir -p "$out"

die() { echo "run.sh: $*" >&2; exit 2; }
[ -x "$VORIN" ] || die "no vorin binary at $VORIN (run make, or set VORIN)"
command -v "$MAWK" >/dev/null || die "mawk not found (set MAWK)"
command -v "$GAWK" >/dev/null || die "gawk not found (set GAWK)"
case $STAT in median | min) ;; *) die "STAT must be median or min" ;; esac
timecmd=/usr/bin/time
[ -x "$timecmd" ] || { timecmd=; echo "run.sh: /usr/bin/time missing: no memory figures (apt-get install time)" >&2; }

# The input a benchmark takes is named on a "# input: KIND" line of its .awk file (see inputFor).
# A "# compare: sorted" line compares the outputs as sorted lines (for walks over arrays, whose
# order differs between interpreters); "# repeat: N" runs the program N times per timed run.
headerOf() { sed -n "s/^# $2: *\\([a-z0-9]*\\).*/\\1/p" "$programs/$1.awk" | head -n 1; }

# helper NAME VARIABLE: the path of a helper binary built from bench/NAME.cpp: the one named by
# the variable, else the CMake build's, else one compiled here into bench/data/.
helper() {
  local name=$1 given=${!2:-} bin
  if [ -n "$given" ]; then
    [ -x "$given" ] || die "$2=$given is not an executable"
    echo "$given"; return
  fi
  bin=build/bench/$name
  if [ -x "$bin" ] && [ ! "bench/$name.cpp" -nt "$bin" ]; then echo "$bin"; return; fi
  bin=$data/$name
  if [ ! -x "$bin" ] || [ "bench/$name.cpp" -nt "$bin" ]; then
    echo "compiling $bin" >&2
    ${CXX:-c++} -O2 -std=c++20 -o "$bin" "bench/$name.cpp" || die "cannot compile bench/$name.cpp"
  fi
  echo "$bin"
}

# ensureData FILE ARGS...: writes FILE with gen_data ARGS unless it exists and is newer than the
# generator's source (a changed generator makes new data).
ensureData() {
  local file=$1; shift
  [ -s "$file" ] && [ "$file" -nt bench/gen_data.cpp ] && return 0
  local gen
  gen=$(helper gen_data GEN_DATA) || exit 2
  echo "generating $file" >&2
  "$gen" "$@" >"$file.tmp" && mv "$file.tmp" "$file" || { rm -f "$file.tmp"; die "gen_data $* failed"; }
}

# inputFor KIND: sets the array `input` to the operands after the program for that kind of input.
inputFor() {
  local f
  case $1 in
    none) input=() ;;
    log) f=$data/log-${LOG_MB}mb.txt; ensureData "$f" log "$LOG_MB"; input=("$f") ;;
    join)  # the log, with side=FILE (a line per log line) assigned before it
      f=$data/log-${LOG_MB}mb.txt; ensureData "$f" log "$LOG_MB"
      ensureData "$data/side-${LOG_MB}mb.txt" side "$LOG_MB"
      input=("side=$data/side-${LOG_MB}mb.txt" "$f") ;;
    words) f=$data/words-${WORDS_MB}mb.txt; ensureData "$f" words "$WORDS_MB"; input=("$f") ;;
    keys) f=$data/keys-${KEYS_MB}mb.txt; ensureData "$f" keys "$KEYS_MB"; input=("$f") ;;
    atext) input=("$QUAD_TEXT") ;;  # a number for the program's ARGV[1], not a file
    arecords)
      f=$data/arecords-${QUAD_RECORDS}x4000.txt; ensureData "$f" arecords "$QUAD_RECORDS" 4000
      input=("$f") ;;
    *) return 1 ;;
  esac
}

# Benchmarks to run: the names given, else every program: start-up first, then BEGIN-only ones,
# then those that read input.
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  [ -f "$programs/startup.awk" ] && names+=(startup)
  for pass in none input; do
    for f in "$programs"/*.awk; do
      n=$(basename "$f" .awk)
      [ "$n" = startup ] && continue
      kind=$(headerOf "$n" input)
      if [ "$pass" = none ]; then [ "$kind" = none ] && names+=("$n")
      else [ "$kind" != none ] && names+=("$n"); fi
    done
  done
fi
for n in "${names[@]}"; do
  [ -f "$programs/$n.awk" ] && [ -f "$programs/$n.vr" ] || die "no benchmark $n ($programs/$n.awk and .vr)"
done

repeatBin=
impls=(vorin mawk gawk)
# commandFor IMPL NAME: the command line for one interpreter (the input operands are added later).
commandFor() {
  local prefix=
  [ -n "$repeatCount" ] && prefix="$repeatBin $repeatCount "
  case $1 in
    vorin) echo "$prefix$VORIN -f $programs/$2.vr" ;;
    mawk) echo "$prefix$MAWK -f $programs/$2.awk" ;;
    gawk) echo "$prefix$GAWK -f $programs/$2.awk" ;;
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
          if (stat == "min") x = v[1]
          else if (NR % 2) x = v[(NR + 1) / 2]
          else x = (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.3f\n", x / 1e9 }'
}

rows=()
for n in "${names[@]}"; do
  kind=$(headerOf "$n" input)
  inputFor "$kind" || die "$n: unknown input kind '$kind'"
  repeatCount=$(headerOf "$n" repeat)
  [ -n "$repeatCount" ] && [ -z "$repeatBin" ] && { repeatBin=$(helper repeat REPEAT) || exit 2; }
  sorted=$(headerOf "$n" compare)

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
    if [ "$sorted" = sorted ]; then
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
  function median(v, n,   i, j, t) {  # v[1..n] sorted in place
    for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  function row(name, a, b, c, ma, mb, mc, st) {
    printf "%-18s %8s %8s %8s %10s %10s %9s %8s %8s  %s\n", name, a, b, c, ratio(a, b),
           ratio(a, c), mib(ma), mib(mb), mib(mc), st
  }
  BEGIN { printf "%-18s %8s %8s %8s %10s %10s %9s %8s %8s  %s\n", "benchmark", "vorin s", "mawk s",
            "gawk s", "vorin/mawk", "vorin/gawk", "vorin MiB", "mawk MiB", "gawk MiB", "output" }
  { st = $8; for (i = 9; i <= NF; i++) st = st " " $i
    if ($1 == "startup") { startup = $0; next }
    row($1, $2, $3, $4, $5, $6, $7, st)
    if (st == "ok" || st == "mawk/gawk differ") {
      if ((r = ratio($2, $3)) != "-") rm[++nm] = r + 0
      if ((r = ratio($2, $4)) != "-") rg[++ng] = r + 0
    } }
  END {
    if (nm || ng)
      printf "%-18s %8s %8s %8s %10s %10s   (over %d benchmarks whose output agrees)\n", "median ratio", "", "",
             "", nm ? sprintf("%.2f", median(rm, nm)) : "-", ng ? sprintf("%.2f", median(rg, ng)) : "-", nm
    if (startup != "") {
      split(startup, f, " "); st = f[8]; for (i = 9; i in f; i++) st = st " " f[i]
      row("startup (x100)", f[2], f[3], f[4], f[5], f[6], f[7], st)
    }
  }'
