# The Debian package: the install of packaging/install, with Debian's copyright file and
# changelog where the package's preset asks for them, packed by CPack.
if(WIN32 OR EMSCRIPTEN OR VORANGO_PORTABLE)
  return()
endif()
include(GNUInstallDirs)
option(VORANGO_DEBIAN_DOCS "Install Debian's copyright file and changelog, for the package" OFF)
if(VORANGO_DEBIAN_DOCS)
  add_custom_command(OUTPUT install/changelog.gz DEPENDS ${PROJECT_SOURCE_DIR}/data/changelog
    COMMAND gzip -9n < ${PROJECT_SOURCE_DIR}/data/changelog > install/changelog.gz)
  add_custom_target(changelog ALL DEPENDS install/changelog.gz)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/install/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The install's folder modes, in the package too.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "Vorango maintainers <maintainers@vorango.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "snake game: eat only the fruits the snake wants")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Steer the snake with the arrow keys. Five fruits of different colors lie on\n"
  "the board, and in every round the snake wants three of the colors, shown in\n"
  "the side panel. Each wanted fruit makes the snake longer and scores a point;\n"
  "an unwanted fruit, a wall or the snake's own body resets the game.")
set(CPACK_PACKAGE_VERSION ${VORANGO_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_STRIP_FILES ON)
include(CPack)

# dpkg-buildflags maps the source folder to "." in the debug information, which names the folder
# that compiled each object: for the game's, its folder, build/…/src. Named as the build folder,
# where the rest compiles, the program's build ID stays that of the same sources however the
# build's folders are laid out.
string(FIND "${CMAKE_CXX_FLAGS}" "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. " sourceMapped)
if(NOT sourceMapped EQUAL -1)
  file(RELATIVE_PATH buildFolder ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  foreach(target vorango vorango_core)
    target_compile_options(${target} PRIVATE
      -ffile-prefix-map=${CMAKE_BINARY_DIR}/src=./${buildFolder})
  endforeach()
endif()
