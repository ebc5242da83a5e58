" Recognises vorin programs: files ending in .vr, and scripts whose first
" line runs vorin (#!/usr/bin/env -S vorin -f, #!/usr/local/bin/vorin -f).
" Vim knows .vr as a Vera file already; "set filetype" takes the extension
" over, where "setfiletype" would leave the older choice in place.
autocmd BufRead,BufNewFile *.vr set filetype=vorin
autocmd BufRead,BufNewFile * if getline(1) =~# '^#!.*\<vorin\>' | set filetype=vorin | endif
