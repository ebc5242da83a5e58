// The one table of the 53 built-in functions, in their fixed order. Every layer that needs a
// column expands this list with its own VORIN_BUILTIN and takes what it needs: the numbers and
// names (frontend/builtin_names, which the scanner reads), the argument rules of the compiler
// (compiler/builtin_checks), the handlers and argument forms of the dispatcher
// (builtins/builtin_table.h). No row has to be kept equal to a copy elsewhere.
//
// VORIN_BUILTIN(number, name, handler, minArgs, maxArgs, bare, variable, form, result,
//               countName, tooFew, notVariable)
//   number      the 1-based position; compiled code carries it, and the rows must stay in order
//               (each expansion checks that the number is the row's position).
//   name        the word the scanner knows (also the name the trace shows).
//   handler     the function in vorin::builtins::handlers that runs the built-in.
//   minArgs     fewest arguments; maxArgs most, kAnyCount for no upper limit.
//   bare        without a parenthesised argument list: Parens (not allowed), Alone (called with no
//               arguments) or List (reads an argument list of its own, `print a, b;`).
//   variable    which argument must be written as a variable: NoVariable, First, Second, or
//               SecondOrOnly (split: its array is the second argument, or the only one).
//   form        what the handler receives: Values (each argument as a single value, a bare array
//               name reading its first element) or Cells (the cells as evaluated: arrays and
//               receiving variables as themselves; the handler reads values through ScalarOf).
//   result      the compile-time kind of the call's value: String, Number, Float or Global.
//   countName   the name the count message shows ("Improper Number Of Arguments, <name> ...").
//   tooFew      own message for too few arguments (nullptr: the count message).
//   notVariable message when the variable argument is not a variable (nullptr: none required).
//
// No #pragma once: the file is meant to be included once per expansion, each time with its own
// VORIN_BUILTIN defined.

// clang-format off
VORIN_BUILTIN(1, print, Print, 0, kAnyCount, List, NoVariable, Values, Number, "",
              nullptr, nullptr)
VORIN_BUILTIN(2, fprint, Fprint, 1, kAnyCount, List, NoVariable, Values, Number, "",
              "'fprint' Function Takes A minimum Of 1 Argument.", nullptr)
VORIN_BUILTIN(3, printf, Printf, 1, kAnyCount, List, NoVariable, Values, Number, "",
              "printf and 'sprintf' Functions Take A Minimum Of 1 Argument.", nullptr)
VORIN_BUILTIN(4, fprintf, Fprintf, 2, kAnyCount, Parens, NoVariable, Values, Number, "",
              "'fprintf' Function Needs A Minimum of Two Arguments.", nullptr)
VORIN_BUILTIN(5, sprintf, Sprintf, 1, kAnyCount, Parens, NoVariable, Values, Number, "",
              "printf and 'sprintf' Functions Take A Minimum Of 1 Argument.", nullptr)
VORIN_BUILTIN(6, getline, Getline, 0, 1, Alone, First, Cells, Number, "getline",
              nullptr, "Argument Of 'getline' Has To Be A Variable.")
VORIN_BUILTIN(7, length, Length, 1, 1, Alone, NoVariable, Values, Number, "strlen",
              nullptr, nullptr)
VORIN_BUILTIN(8, strupr, Strupr, 1, 1, Parens, NoVariable, Cells, String, "strupr",
              nullptr, nullptr)
VORIN_BUILTIN(9, strlwr, Strlwr, 1, 1, Parens, NoVariable, Cells, String, "strlwr",
              nullptr, nullptr)
VORIN_BUILTIN(10, match, Match, 2, 2, Parens, NoVariable, Cells, Number, "match",
              nullptr, nullptr)
VORIN_BUILTIN(11, sub, Sub, 2, 3, Parens, NoVariable, Cells, Number, "(g)sub",
              nullptr, nullptr)
VORIN_BUILTIN(12, gsub, Gsub, 2, 3, Parens, NoVariable, Cells, Number, "(g)sub",
              nullptr, nullptr)
VORIN_BUILTIN(13, index, Index, 2, 2, Parens, NoVariable, Cells, Number, "index",
              nullptr, nullptr)
VORIN_BUILTIN(14, split, Split, 1, 3, Parens, SecondOrOnly, Cells, Number, "split",
              nullptr, "split Function Needs Variable Name As Second Argument.")
VORIN_BUILTIN(15, substr, Substr, 2, 3, Parens, NoVariable, Cells, String, "substr",
              nullptr, nullptr)
VORIN_BUILTIN(16, srev, Srev, 1, 1, Parens, NoVariable, Cells, String, "strrev",
              nullptr, nullptr)
VORIN_BUILTIN(17, strim, Strim, 1, 3, Parens, NoVariable, Cells, String, "strim",
              nullptr, nullptr)
VORIN_BUILTIN(18, stran, Stran, 1, 3, Parens, NoVariable, Cells, String, "stran",
              nullptr, nullptr)
VORIN_BUILTIN(19, stime, Stime, 1, 1, Parens, NoVariable, Cells, String, "stime",
              nullptr, nullptr)
VORIN_BUILTIN(20, sdate, Sdate, 1, 1, Parens, NoVariable, Cells, String, "sdate",
              nullptr, nullptr)
VORIN_BUILTIN(21, rotate, Rotate, 1, 1, Parens, First, Cells, Number, "rotate",
              nullptr, "'rotate' Function Needs Variable As Argument.")
VORIN_BUILTIN(22, center, Center, 2, 3, Parens, NoVariable, Cells, String, "center",
              nullptr, nullptr)
VORIN_BUILTIN(23, copies, Copies, 2, 2, Parens, NoVariable, Cells, String, "copies",
              nullptr, nullptr)
VORIN_BUILTIN(24, deletec, Deletec, 3, 3, Parens, NoVariable, Cells, String, "deletec",
              nullptr, nullptr)
VORIN_BUILTIN(25, insert, Insert, 3, 3, Parens, NoVariable, Cells, String, "insert",
              nullptr, nullptr)
VORIN_BUILTIN(26, overlay, Overlay, 3, 3, Parens, NoVariable, Cells, String, "overlay",
              nullptr, nullptr)
VORIN_BUILTIN(27, remove, Remove, 2, 2, Parens, NoVariable, Cells, String, "remove",
              nullptr, nullptr)
VORIN_BUILTIN(28, srange, Srange, 2, 2, Parens, NoVariable, Cells, String, "srange",
              nullptr, nullptr)
VORIN_BUILTIN(29, atan2, Atan2, 2, 2, Parens, NoVariable, Cells, Float, "atan2",
              nullptr, nullptr)
VORIN_BUILTIN(30, cos, Cos, 1, 1, Parens, NoVariable, Cells, Float, "cos",
              nullptr, nullptr)
VORIN_BUILTIN(31, exp, Exp, 1, 1, Parens, NoVariable, Cells, Float, "exp",
              nullptr, nullptr)
VORIN_BUILTIN(32, int, Int, 1, 1, Parens, NoVariable, Cells, Number, "int",
              nullptr, nullptr)
VORIN_BUILTIN(33, log, Log, 1, 1, Parens, NoVariable, Cells, Float, "log",
              nullptr, nullptr)
VORIN_BUILTIN(34, rand, Rand, 0, 0, Parens, NoVariable, Cells, Number, "rand",
              nullptr, nullptr)
VORIN_BUILTIN(35, sin, Sin, 1, 1, Parens, NoVariable, Cells, Float, "sin",
              nullptr, nullptr)
VORIN_BUILTIN(36, sqrt, Sqrt, 1, 1, Parens, NoVariable, Cells, Float, "sqrt",
              nullptr, nullptr)
VORIN_BUILTIN(37, srand, Srand, 0, 1, Alone, NoVariable, Cells, Number, "srand",
              nullptr, nullptr)
VORIN_BUILTIN(38, cosh, Cosh, 1, 1, Parens, NoVariable, Cells, Float, "cosh",
              nullptr, nullptr)
VORIN_BUILTIN(39, sinh, Sinh, 1, 1, Parens, NoVariable, Cells, Float, "sinh",
              nullptr, nullptr)
VORIN_BUILTIN(40, acos, Acos, 1, 1, Parens, NoVariable, Cells, Float, "acos",
              nullptr, nullptr)
VORIN_BUILTIN(41, asin, Asin, 1, 1, Parens, NoVariable, Cells, Float, "asin",
              nullptr, nullptr)
VORIN_BUILTIN(42, log10, Log10, 1, 1, Parens, NoVariable, Cells, Float, "log10",
              nullptr, nullptr)
VORIN_BUILTIN(43, fract, Fract, 1, 1, Parens, NoVariable, Cells, Float, "fract",
              nullptr, nullptr)
VORIN_BUILTIN(44, replace, Replace, 1, 1, Parens, NoVariable, Cells, String, "replace",
              nullptr, nullptr)
VORIN_BUILTIN(45, pi, Pi, 0, 0, Alone, NoVariable, Cells, Float, "pi",
              nullptr, nullptr)
VORIN_BUILTIN(46, close, Close, 1, 1, Parens, NoVariable, Values, Number, "close",
              nullptr, nullptr)
VORIN_BUILTIN(47, system, System, 1, 1, Parens, NoVariable, Values, Number, "system",
              nullptr, nullptr)
VORIN_BUILTIN(48, justify, Justify, 3, 4, Parens, First, Cells, String, "justify",
              nullptr, "'justify' Function Needs Variable As First Argument.")
VORIN_BUILTIN(49, fgetline, Fgetline, 1, 2, Parens, Second, Cells, Number, "fgetline",
              nullptr, "Second Argument Of 'fgetline' Has To Be A Variable.")
VORIN_BUILTIN(50, execute, Execute, 1, 3, Parens, NoVariable, Cells, Number, "execute",
              nullptr, nullptr)
VORIN_BUILTIN(51, pd_sym, PdSym, 1, 2, Parens, Second, Cells, Global, "[pu]_sym",
              nullptr, "'[pu]_sym' Function Needs Variable As Second Argument.")
VORIN_BUILTIN(52, ud_sym, UdSym, 1, 2, Parens, Second, Cells, Global, "[pu]_sym",
              nullptr, "'[pu]_sym' Function Needs Variable As Second Argument.")
VORIN_BUILTIN(53, e_type, EType, 1, 1, Parens, NoVariable, Cells, Number, "e_type",
              nullptr, nullptr)
// clang-format on
