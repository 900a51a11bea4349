# The portable Linux tarball (component portable): the game that starts in its own folder.
if(WIN32 OR EMSCRIPTEN OR NOT VORANGO_PORTABLE)
  return()
endif()
# The icon, and the C++ runtime's licence with its runtime library exception.
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/vorango-128.png DESTINATION . RENAME vorango.png
  COMPONENT portable)
string(REGEX MATCH "^[0-9]+" GCC_MAJOR ${CMAKE_CXX_COMPILER_VERSION})
install(FILES /usr/share/doc/gcc-${GCC_MAJOR}-base/copyright DESTINATION licences
  RENAME GCC.txt COMPONENT portable)
include(${PROJECT_SOURCE_DIR}/cmake/ArchiveFolder.cmake)
vorango_archive_folder(portable ${CMAKE_CURRENT_LIST_DIR}/README README UNIX)
