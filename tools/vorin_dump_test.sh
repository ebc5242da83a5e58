#!/bin/sh
# vorin-dump on a tiny program and a small expression: a few lines of each listing, the status
# of a program that does not compile, and of a wrong command line.
#   vorin_dump_test.sh path/to/vorin-dump
dump=$1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $1" >&2
  failures=$((failures + 1))
}

# expect_line FILE PATTERN WHAT: some line of FILE matches the extended regular expression.
expect_line() {
  grep -Eq -- "$2" "$1" || { fail "$3: no line matches '$2' in:"; cat "$1" >&2; }
}

cat >"$work/prog" <<'PROG'
BEGIN { x = "hi"; print x, length(x); }
function twice(a) { return a * 2; }
/b+c/ { n = twice(n); }
PROG
if "$dump" -f "$work/prog" >"$work/out" 2>"$work/err"; then
  expect_line "$work/out" '^== syntax tree$' "tree heading"
  expect_line "$work/out" '^BEGIN \(block \(expr \(= x#[0-9]+ s[0-9]+\)\)' "tree of BEGIN"
  expect_line "$work/out" '^FUNCTION twice ' "tree of the function"
  expect_line "$work/out" '^== bytecode$' "bytecode heading"
  expect_line "$work/out" '^BEGIN 1:$' "unit title"
  expect_line "$work/out" 'PushGlobal .*; x$' "global named"
  expect_line "$work/out" 'PushConst .*; "hi"$' "string constant shown"
  expect_line "$work/out" 'CallBuiltin .*; length$' "built-in named"
  expect_line "$work/out" 'CallUser .*; twice$' "user function named"
  expect_line "$work/out" '^rule 1 pattern:$' "pattern unit"
  expect_line "$work/out" 'PushRegexMatch .*; /b\+c/$' "regular expression shown"
  expect_line "$work/out" '^function twice:$' "function unit"
  expect_line "$work/out" 'LocalBinaryConst .*; a \* 2$' "parameter named in a fused instruction"
  [ -s "$work/err" ] && fail "a clean program wrote on standard error: $(cat "$work/err")"
else
  fail "the program was not dumped (status $?): $(cat "$work/err")"
fi

# --code alone leaves the tree out.
"$dump" --code 'BEGIN { y = 1; }' >"$work/out" 2>&1 || fail "--code failed: $(cat "$work/out")"
grep -q '^== syntax tree' "$work/out" && fail "--code printed the syntax tree"
expect_line "$work/out" 'PushGlobal .*; y$' "--code listing"

# Text k of --regex is accept number k; the states are listed in creation order.
if "$dump" --regex 'ab|c' x >"$work/out" 2>"$work/err"; then
  printf "%s\n" "1: 'a'->2 'c'->3 'x'->4" "2: 'b'->3" "3 accept 1:" "4 accept 2:" >"$work/want"
  cmp -s "$work/want" "$work/out" || { fail "automaton listing:"; diff "$work/want" "$work/out" >&2; }
else
  fail "--regex failed (status $?): $(cat "$work/err")"
fi

# A program that does not compile: the compiler's message and its severity, nothing listed.
"$dump" 'BEGIN { x = ; }' >"$work/out" 2>"$work/err"
status=$?
[ "$status" -ne 0 ] || fail "a compile error gave status 0"
grep -q '^Error: ' "$work/err" || fail "no compile message on standard error: $(cat "$work/err")"
[ -s "$work/out" ] && fail "a failed compilation printed a listing"

# Wrong command lines: usage and status 2.
for args in "" "--regex" "--tree --regex a" "-f"; do
  # shellcheck disable=SC2086
  "$dump" $args >/dev/null 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "'vorin-dump $args' gave status $status, not 2"
  grep -q '^usage: ' "$work/err" || fail "'vorin-dump $args' printed no usage"
done
"$dump" --regex '(' >/dev/null 2>&1 && fail "an expression that does not compile gave status 0"

[ "$failures" -eq 0 ]
