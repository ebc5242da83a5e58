" Vim syntax file
" Language: vorin (an extended AWK)
" Files:    *.vr, and scripts whose #! line names vorin

if exists("b:current_syntax")
  finish
endif

let s:cpo_save = &cpo
set cpo&vim

" Rule words stand at the start of a rule.
syn keyword vorinRule BEGIN END INITIAL INITIALIZE FINAL FINALIZE NOMATCH GROUP function

syn keyword vorinConditional if else switch
syn keyword vorinLabel case default
syn keyword vorinRepeat while do for
syn keyword vorinStatement break continue next exit return endfile cycle delete deletea
syn keyword vorinStatement local
syn keyword vorinOperator in

" The 53 built-in functions.
syn keyword vorinFunction print fprint printf fprintf sprintf getline fgetline close system
syn keyword vorinFunction length strupr strlwr index split substr srev strim stran
syn keyword vorinFunction center copies deletec insert overlay remove srange replace
syn keyword vorinFunction justify rotate match sub gsub sdate stime
syn keyword vorinFunction atan2 cos exp int log rand sin sqrt srand cosh sinh acos asin
syn keyword vorinFunction log10 fract pi execute pd_sym ud_sym e_type

" Built-in variables, and the two locals of a function declared with "...".
syn keyword vorinVariable FALSE TRUE FILENAME FNR FS NF NR OFMT OFS ORS RS
syn keyword vorinVariable LONGEST_EXP RETAIN_FS TRANS_FROM TRANS_TO DEGREES _arg_chk
syn keyword vorinVariable ARGC ARGI ARGV TRACE NG CYCLE_COUNT MAX_CYCLE
syn keyword vorinVariable RLENGTH RSTART CLENGTH CSTART MLENGTH MSTART
syn keyword vorinVariable vargc vargv

" Fields: $1, $NF, $(i + 1) starts with $; $$0 is the text a pattern matched.
syn match vorinField "\$\$\=\d*"

" Numbers: 0x1F (hexadecimal), 017 (octal), 42, 4.5, .5, 1e10, 1.5D2.
syn match vorinNumber "\<0[xX]\x\+\>"
syn match vorinNumber "\<\d\+\>"
syn match vorinNumber "\<\d\+\.\d*\([eEdD][-+]\=\d\{1,3}\)\="
syn match vorinNumber "\.\d\+\([eEdD][-+]\=\d\{1,3}\)\="
syn match vorinNumber "\<\d\+[eEdD][-+]\=\d\{1,3}\>"

" Strings and character constants, with backslash escapes (\n, \t, \", \101, \x41).
syn match vorinEscape contained "\\\(\o\{1,3}\|[xX]\x\{1,3}\|.\)"
syn region vorinString start=+"+ skip=+\\\\\|\\"+ end=+"+ oneline contains=vorinEscape
syn match vorinChar "'\\.'\|'\\\o\{1,3}'\|'\\[xX]\x\{1,3}'\|'[^\\]'"

" Regular expressions between slashes. A slash starts one where an operand is
" expected: at the start of a line or after an operator, ( , [ { ; ! ~ or a
" word such as GROUP or case; elsewhere it divides. Named parts {_d}, {name},
" {$1} and repetitions {2,4} are highlighted inside.
syn match vorinRegexName contained "{\$\=\h\w*}\|{\$\d\+}\|{\d\+,\d\+}"
syn region vorinRegex matchgroup=vorinRegexDelim
      \ start=+\%(\%(^\|[-+*%^=!<>~&|@?:,;({[]\|\<\%(GROUP\|case\|return\|print\|printf\|in\)\>\)\s*\)\@<=/\ze[^/*]+
      \ skip=+\\\\\|\\/+ end=+/+ oneline contains=vorinRegexName,vorinEscape

" Comments run from # to the end of the line (a #! first line included).
syn match vorinComment "#.*$" contains=vorinTodo,@Spell
syn keyword vorinTodo contained TODO FIXME XXX

syn sync minlines=20

hi def link vorinRule         PreProc
hi def link vorinConditional  Conditional
hi def link vorinLabel        Label
hi def link vorinRepeat       Repeat
hi def link vorinStatement    Statement
hi def link vorinOperator     Operator
hi def link vorinFunction     Function
hi def link vorinVariable     Identifier
hi def link vorinField        Identifier
hi def link vorinNumber       Number
hi def link vorinString       String
hi def link vorinChar         Character
hi def link vorinEscape       SpecialChar
hi def link vorinRegex        String
hi def link vorinRegexDelim   Delimiter
hi def link vorinRegexName    Special
hi def link vorinComment      Comment
hi def link vorinTodo         Todo

let b:current_syntax = "vorin"

let &cpo = s:cpo_save
unlet s:cpo_save
