# input: none
# Recursive Fibonacci: fib(27) makes about 630000 calls of a one-argument function.
function fib(n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }
BEGIN { print fib(27); }
