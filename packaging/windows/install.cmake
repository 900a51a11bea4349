# The Windows zip (component windows) and the setup program's README (windows-setup).
if(NOT WIN32)
  return()
endif()
include(${PROJECT_SOURCE_DIR}/cmake/ArchiveFolder.cmake)
# The runtimes' licences: MinGW-w64's, and GCC's with its runtime library exception.
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright DESTINATION licences
  RENAME MinGW-w64.txt COMPONENT windows)
install(FILES /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
  DESTINATION licences RENAME GCC.txt COMPONENT windows)
# The setup program installs the zip's files but its README, which tells how to unzip: its
# own, the windows-setup component, takes that one's place. The paragraph's line ends are
# Notepad's already, as configure_file converts only the template's own.
string(CONCAT HOW_TO_PLAY
  "To play, start Vorango from the Start menu. The setup program installed\r\n"
  "it for you alone, in %LOCALAPPDATA%\\Programs\\Vorango, without asking for\r\n"
  "an administrator; Windows' Settings, Apps, uninstall it.")
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt ${CMAKE_BINARY_DIR}/setup-readme/README.txt
  @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/setup-readme/README.txt DESTINATION . COMPONENT windows-setup)
string(CONCAT HOW_TO_PLAY
  "To play, unzip the whole zip into a folder of its own and double-click\r\n"
  "vorango.exe. It needs 64-bit Windows, nothing to install.")
# Notepad's line ends.
vorango_archive_folder(windows ${CMAKE_CURRENT_LIST_DIR}/README.txt README.txt CRLF)
