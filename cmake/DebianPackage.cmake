# The install, in GNUInstallDirs' directories, which a packager may set each on the command
# line: the launcher in BINDIR starts the game of LIBEXECDIR/vorango in DATADIR/vorango, beside
# the font link, with a menu entry, icons, metadata and a manual page under DATAROOTDIR. The
# Debian package's preset chooses the games layout (games, share/games) and adds Debian's
# copyright file and changelog; CPack packs it.
include(GNUInstallDirs)
option(VORANGO_DEBIAN_DOCS "Install Debian's copyright file and changelog, for the package" OFF)
set(VORANGO_ID org.vorango.vorango)
set(VORANGO_LIBEXEC ${CMAKE_INSTALL_LIBEXECDIR}/vorango)
set(VORANGO_DATADIR ${CMAKE_INSTALL_DATADIR}/vorango)
# The launcher finds the rest from its own folder, so that `cmake --install --prefix` holds.
file(RELATIVE_PATH VORANGO_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/vorango)
file(RELATIVE_PATH VORANGO_PROGRAM_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_LIBEXECDIR}/vorango/vorango)
configure_file(data/vorango.in ${CMAKE_BINARY_DIR}/install/vorango @ONLY)
# The manual page names the font where this install puts it.
set(VORANGO_FONT ${CMAKE_INSTALL_FULL_DATADIR}/vorango/font.ttf)
configure_file(data/vorango.6 ${CMAKE_BINARY_DIR}/install/vorango.6 @ONLY)
# Relative where the font lies in the same tree, as in the package; absolute into any other.
string(FIND ${FONT_SOURCE} ${CMAKE_INSTALL_PREFIX}/ fontInPrefix)
if(fontInPrefix EQUAL 0)
  file(RELATIVE_PATH FONT_LINK ${CMAKE_INSTALL_FULL_DATADIR}/vorango ${FONT_SOURCE})
else()
  set(FONT_LINK ${FONT_SOURCE})
endif()
file(CREATE_LINK ${FONT_LINK} ${CMAKE_BINARY_DIR}/install/font.ttf SYMBOLIC)
add_custom_command(OUTPUT install/vorango.6.gz DEPENDS ${CMAKE_BINARY_DIR}/install/vorango.6
  COMMAND gzip -9n < install/vorango.6 > install/vorango.6.gz)
add_custom_command(OUTPUT install/changelog.gz DEPENDS data/debian/changelog
  COMMAND gzip -9n < ${PROJECT_SOURCE_DIR}/data/debian/changelog > install/changelog.gz)
add_custom_target(compressed ALL DEPENDS install/vorango.6.gz install/changelog.gz)

install(PROGRAMS ${CMAKE_BINARY_DIR}/install/vorango DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vorango DESTINATION ${VORANGO_LIBEXEC})
install(FILES ${CMAKE_BINARY_DIR}/install/font.ttf DESTINATION ${VORANGO_DATADIR})
install(FILES data/${VORANGO_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES data/${VORANGO_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
foreach(size 48 64 128)
  install(FILES data/icons/vorango-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${VORANGO_ID}.png)
endforeach()
install(FILES data/icons/vorango.svg DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
  RENAME ${VORANGO_ID}.svg)
install(FILES ${CMAKE_BINARY_DIR}/install/vorango.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
if(VORANGO_DEBIAN_DOCS)
  install(FILES data/debian/copyright ${CMAKE_BINARY_DIR}/install/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# Folders get these modes whatever the builder's umask, in an install and in the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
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
