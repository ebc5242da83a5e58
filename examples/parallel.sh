#!/bin/sh
# Adds up the bytes sent to each host of a large log on all processor cores.
#   parallel.sh log [jobs]
# jobs is the number of processes, by default one per core (nproc).
#
# The log is cut at line boundaries into one piece per job (split -n l/N),
# xargs -P starts one vorin per piece side by side, each writing its partial
# sums next to its piece, and parallel-merge.vr adds the partial sums up.
# Set VORIN to the interpreter to use if vorin is not on the PATH.
set -eu
vorin=${VORIN:-vorin}
here=$(cd "$(dirname "$0")" && pwd)
log=$1
jobs=${2:-$(nproc)}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# -e: no empty pieces when the log has fewer lines than there are jobs.
split -e -n "l/$jobs" "$log" "$work/piece."
# xargs fails when any of the processes it started failed; set -e stops here.
printf '%s\0' "$work"/piece.* | xargs -0 -P "$jobs" -n 1 "$vorin" -f "$here/parallel-sum.vr"
"$vorin" -f "$here/parallel-merge.vr" "$work"/piece.*.sum
