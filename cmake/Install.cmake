# What `make install` (cmake --install) puts where, below the prefix
# (/usr/local unless PREFIX or --prefix says otherwise; DESTDIR is honoured):
#   bin/vorin                          the interpreter (stripped by make install)
#   share/man/man1/vorin.1             the manual page
#   share/doc/vorin/                   README.md, NEWS.md and the guides doc/*.md
#   share/doc/vorin/examples/          the example programs with their data
#   share/vim/vimfiles/                Vim syntax highlighting (editors/vim)
# Every installed file is listed in install_manifest.txt of the build folder,
# which `make uninstall` reads.
include(GNUInstallDirs)

install(TARGETS vorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/vorin.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/NEWS.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The guides are looked for when installing, not when configuring, so that a
# guide added later is installed without touching this file.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/doc/ DESTINATION ${CMAKE_INSTALL_DOCDIR} OPTIONAL
        FILES_MATCHING PATTERN "*.md")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
        USE_SOURCE_PERMISSIONS
        PATTERN test EXCLUDE
        PATTERN CMakeLists.txt EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/editors/vim/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vim/vimfiles
        FILES_MATCHING PATTERN "*.vim")
