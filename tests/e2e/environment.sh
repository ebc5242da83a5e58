#!/bin/sh
# Runs in a hostile environment, which a case file cannot set up: standard streams that fail
# (output to a full device, to a closed descriptor, to a pipe whose reader has gone, a directory
# as standard input), a small process stack and little memory. The run must end with its own
# output or a message and a non-zero status: never a crash, never success after a failure.
# Usage: environment.sh /path/to/vorin
vorin=$1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0

# check NAME EXPECTED_STATUS EXPECTED_STDERR_FILE_CONTENT  (status in ./rc, stderr in ./err)
check() {
  got_status=$(cat rc)
  got_err=$(cat err)
  if [ "$got_status" != "$2" ] || [ "$got_err" != "$3" ]; then
    echo "FAIL $1"
    echo "  status: expected $2, got $got_status"
    echo "  stderr: expected [$3], got [$got_err]"
    failures=$((failures + 1))
  else
    echo "ok   $1"
  fi
}

"$vorin" 'BEGIN { print "hi"; }' >/dev/full 2>err; echo $? >rc
check "standard output on a full device" 2 "Error: File Write Error: stdout"

"$vorin" 'BEGIN { printf("%d\n", 5); }' >/dev/full 2>err; echo $? >rc
check "printf to standard output on a full device" 2 "Error: File Write Error: stdout"

"$vorin" 'BEGIN { print "hi"; }' >&- 2>err; echo $? >rc
check "standard output closed" 2 "Error: File Write Error: stdout"

printf 'a\nb\n' >in
"$vorin" '{ print; }' in >/dev/full 2>err; echo $? >rc
check "records printed to a full device" 2 "Error: File Write Error: stdout
Line: 1
Record: 2"

(trap '' PIPE; "$vorin" 'BEGIN { for (i = 0; i < 10000000; i++) print i; }' 2>err; echo $? >rc) | head -1 >out
check "a closed pipe with SIGPIPE ignored" 2 "Error: File Write Error: stdout"
[ "$(cat out)" = 0 ] || { echo "FAIL first line through the pipe: [$(cat out)]"; failures=$((failures + 1)); }

(trap - PIPE; "$vorin" 'BEGIN { for (i = 0; i < 10000000; i++) print i; }' 2>err; echo $? >rc) | head -1 >out
check "a closed pipe ends the run by the signal" 141 ""

mkdir d
"$vorin" '{ print; }' <d 2>err; echo $? >rc
check "a directory as standard input" 2 "Error: File Read Error: stdin
Scanning File: stdin"

"$vorin" -f - <d 2>err; echo $? >rc
check "a directory as the program on standard input" 2 "Error: File Read Error: stdin"

"$vorin" 'BEGIN { while (getline > 0) n++; print n; }' <d 2>err; echo $? >rc
check "getline from a directory as standard input" 2 "Error: File Read Error: stdin"

# Deep nesting on a small stack: the parser's own limit must come first, the run must not crash.
nest() {
  i=0 opening="" closing=""
  while [ $i -lt "$1" ]; do opening="${opening}length(" closing="${closing})" i=$((i + 1)); done
  printf '%s1%s' "$opening" "$closing"
}
printf 'BEGIN { print %s; }\n' "$(nest 999)" >deep999.vr
printf 'BEGIN { print %s; }\n' "$(nest 1001)" >deep1001.vr
printf '%s\nBEGIN { print f(20000), execute("%s", 1); }\n' \
  'function f(n) { if (n == 0) return 0; return f(n - 1) + 1; }' "$(nest 999)" >rec.vr
(ulimit -s 1024; "$vorin" -f deep999.vr >out 2>err; echo $? >rc)
check "999 nested calls on a 1 MB stack" 0 ""
[ "$(cat out)" = 1 ] || { echo "FAIL 999 nested calls print [$(cat out)]"; failures=$((failures + 1)); }
(ulimit -s 1024; "$vorin" -f deep1001.vr >out 2>err; echo $? >rc)
check "1001 nested calls on a 1 MB stack" 5 "Error: Exceeded Internal Stack Size on Scan.
Line: 1
Record: 0"
(ulimit -s 1024; "$vorin" -f rec.vr >out 2>err; echo $? >rc)
check "deep recursion and a deep execute text on a 1 MB stack" 0 ""
[ "$(cat out)" = "20000 1" ] || { echo "FAIL deep recursion prints [$(cat out)]"; failures=$((failures + 1)); }

# Little memory: the report gives the size of the request that failed. A sanitizer build
# cannot start under such a limit at all; the case is skipped there.
if (ulimit -v 400000; "$vorin" 'BEGIN { print "up"; }' >out) 2>/dev/null && [ "$(cat out)" = up ]; then
  (ulimit -v 400000; "$vorin" 'BEGIN { s = copies("a", 4000); while (1) s = s s; }' >out 2>err; echo $? >rc)
  got=$(cat err)
  case "$got" in
    "Error: Out of Memory (n:     1, s:"*[0-9]")") ok=1 ;;
    *) ok=0 ;;
  esac
  if [ "$(cat rc)" = 6 ] && [ $ok = 1 ]; then
    echo "ok   memory runs out"
  else
    echo "FAIL memory runs out: status $(cat rc), stderr [$got]"
    failures=$((failures + 1))
  fi
else
  echo "skip memory runs out (this build cannot start with little memory)"
fi

exit $((failures != 0))
