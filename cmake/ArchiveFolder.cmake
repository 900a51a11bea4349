# The Windows zip and the Linux tarball: one folder with the program, its font, a README and
# the licences of all that the program holds, the static libraries' among them.
if(WIN32)
  set(VORANGO_ARCHIVE windows)
  set(README README.txt)
  # Notepad's line ends.
  set(README_NEWLINES CRLF)
  # The runtimes' licences: MinGW-w64's, and GCC's with its runtime library exception.
  install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright DESTINATION licences
    RENAME MinGW-w64.txt COMPONENT windows)
  install(FILES /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
    DESTINATION licences RENAME GCC.txt COMPONENT windows)
else()
  set(VORANGO_ARCHIVE portable)
  set(README README)
  set(README_NEWLINES UNIX)
  # The icon, and the C++ runtime's licence with its runtime library exception.
  install(FILES data/icons/vorango-128.png DESTINATION . RENAME vorango.png COMPONENT portable)
  string(REGEX MATCH "^[0-9]+" GCC_MAJOR ${CMAKE_CXX_COMPILER_VERSION})
  install(FILES /usr/share/doc/gcc-${GCC_MAJOR}-base/copyright DESTINATION licences
    RENAME GCC.txt COMPONENT portable)
endif()
# scripts/static-libs keeps them beside the libraries' lib folder.
get_filename_component(LIBRARY_LICENCES "${SFML_DIR}/../../../licences" ABSOLUTE)
set(VORANGO_LIBRARY_LICENCES ${LIBRARY_LICENCES} CACHE PATH
  "The licences of the static libraries that the portable game links in")
set(FREETYPE_CREDIT "")
if(EXISTS ${VORANGO_LIBRARY_LICENCES}/FreeType-credit.txt)
  file(READ ${VORANGO_LIBRARY_LICENCES}/FreeType-credit.txt FREETYPE_CREDIT)
  string(STRIP "${FREETYPE_CREDIT}" FREETYPE_CREDIT)
endif()
set(ARCH ${CMAKE_SYSTEM_PROCESSOR})
if(WIN32)
  # The setup program installs the zip's files but its README, which tells how to unzip: its
  # own, the windows-setup component, takes that one's place. The paragraph's line ends are
  # Notepad's already, as configure_file converts only the template's own.
  string(CONCAT HOW_TO_PLAY
    "To play, start Vorango from the Start menu. The setup program installed\r\n"
    "it for you alone, in %LOCALAPPDATA%\\Programs\\Vorango, without asking for\r\n"
    "an administrator; Windows' Settings, Apps, uninstall it.")
  configure_file(data/windows/README.txt ${CMAKE_BINARY_DIR}/setup-readme/README.txt @ONLY
    NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_BINARY_DIR}/setup-readme/README.txt DESTINATION . COMPONENT windows-setup)
  string(CONCAT HOW_TO_PLAY
    "To play, unzip the whole zip into a folder of its own and double-click\r\n"
    "vorango.exe. It needs 64-bit Windows, nothing to install.")
endif()
configure_file(data/${VORANGO_ARCHIVE}/${README} ${CMAKE_BINARY_DIR}/archive/${README} @ONLY
  NEWLINE_STYLE ${README_NEWLINES})

install(TARGETS vorango DESTINATION . COMPONENT ${VORANGO_ARCHIVE})
install(FILES ${CMAKE_BINARY_DIR}/font.ttf ${CMAKE_BINARY_DIR}/archive/${README} DESTINATION .
  COMPONENT ${VORANGO_ARCHIVE})
install(FILES LICENSE DESTINATION licences RENAME Vorango.txt COMPONENT ${VORANGO_ARCHIVE})
install(FILES ${VORANGO_LIBRARY_LICENCES}/SFML.txt ${VORANGO_LIBRARY_LICENCES}/FreeType.txt
  DESTINATION licences COMPONENT ${VORANGO_ARCHIVE})
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION licences
  RENAME DejaVu.txt COMPONENT ${VORANGO_ARCHIVE})
