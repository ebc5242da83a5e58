#!/bin/sh
# Checks the Vim support in editors/vim: a .vr file and a script whose #!
# line runs vorin get the file type vorin, and the spots of sample.vr listed
# below get their highlight groups. Exits with 77 (skipped) when there is no
# Vim with syntax highlighting.
#   check-vim.sh EDITORS_DIR
set -eu
editors=$1
fail() {
  printf "check-vim: %s\n" "$*" >&2
  exit 1
}
command -v vim > /dev/null 2>&1 || { echo "check-vim: no vim, skipped"; exit 77; }
vim -N -u NONE -i NONE -es -c 'if !has("syntax") | cquit | endif' -c 'qa!' < /dev/null ||
  { echo "check-vim: this vim has no syntax highlighting, skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$editors/test/sample.vr" "$work/sample.vr"
# The same text under a name without the extension: only its #! line tells.
cp "$editors/test/sample.vr" "$work/script"

# Each line: the text to look for (its first occurrence, searched literally),
# then the highlight group at its first character ("-" for none).
cat > "$work/spots" << 'SPOTS'
GROUP	vorinRule
/^[\s	vorinRegexDelim
#]/	vorinRegex
=/ {	vorinRegex
/ b /	-
next	vorinStatement
INITIAL	vorinRule
'x'	vorinChar
'''	vorinChar
'\n'	vorinChar
#y	vorinString
\"z	vorinEscape
0x1F	vorinNumber
1.5D2	vorinNumber
~~	-
{_d}	vorinRegexName
NR	vorinVariable
FILENAME	vorinVariable
substr	vorinFunction
$0	vorinField
switch	vorinConditional
case	vorinLabel
{2,3}	vorinRegexName
deletea	vorinStatement
# a trailing	vorinComment
function	vorinRule
vargc	vorinVariable
# The text	vorinComment
SPOTS

cat > "$work/check.vim" << 'VIM'
syntax on
filetype on
let s:out = []
for s:name in ['script', 'sample.vr']
  execute 'edit ' . s:name
  call add(s:out, s:name . ': filetype ' . &filetype)
endfor
for s:spot in readfile('spots')
  let [s:text, s:want] = split(s:spot, "\t")
  call cursor(1, 1)
  if search('\V' . escape(s:text, '\'), 'cW') == 0
    call add(s:out, 'not found: ' . s:text)
    continue
  endif
  let s:got = synIDattr(synID(line('.'), col('.'), 1), 'name')
  if s:got == ''
    let s:got = '-'
  endif
  if s:got != s:want
    call add(s:out, s:text . ': ' . s:got . ', expected ' . s:want)
  endif
endfor
call writefile(s:out, 'result')
qa!
VIM

(cd "$work" && vim -N -u NONE -i NONE -es --cmd "set runtimepath^=$editors/vim" -S check.vim < /dev/null) ||
  fail "vim failed"
printf 'script: filetype vorin\nsample.vr: filetype vorin\n' > "$work/expected"
cmp -s "$work/expected" "$work/result" || fail "highlighting differs from what is expected:
$(cat "$work/result")"
