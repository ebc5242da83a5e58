#!/bin/sh
# Runs CTest in a build folder and shows only what matters: each failing test with its whole
# output, the list of failures, and one summary line. The lines of passing tests and CTest's
# "Start" lines are left out. The exit status is CTest's.
#   tools/quiet-ctest.sh BUILD_DIR JOBS
dir=$1
jobs=$2
cd "$dir" || exit 2
# CTest's status travels on descriptor 4 past the filter, since sh has no pipefail.
status=$({ { ctest --output-on-failure -j "$jobs" 2>&1; echo $? >&4; } | awk -v dir="$dir" '
  /^Test project / { next }
  /^ *Start +[0-9]+: / { next }
  /^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: .* +Passed +[0-9.]+ sec$/ { next }
  /^[0-9]+% tests passed, / { summary = $0; next }
  /^Total Test time \(real\) = / { sub(/^Total Test time \(real\) = */, ""); time = $0; next }
  # A blank line waits for the next line shown, so that no run of them gathers where lines were
  # left out.
  /^$/ { blanks = 1; next }
  { if (blanks) print ""; blanks = 0; print; fflush() }
  END {
    if (summary != "") print dir ": " summary (time != "" ? " (" time ")" : "")
  }
' >&3; } 4>&1) 3>&1
[ -n "$status" ] || status=2
exit "$status"
