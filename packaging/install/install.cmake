# The install, in GNUInstallDirs' directories, which a packager may set each on the command
# line: the launcher in BINDIR starts the game of LIBEXECDIR/vorango in DATADIR/vorango, beside
# the font link, with a menu entry, icons, metadata and a manual page under DATAROOTDIR. The
# Debian package's preset chooses the games layout (games, share/games); packaging/debian adds
# Debian's own files, and CPack packs it.
if(WIN32 OR EMSCRIPTEN OR VORANGO_PORTABLE)
  return()
endif()
include(GNUInstallDirs)
set(VORANGO_ID org.vorango.vorango)
set(here ${CMAKE_CURRENT_LIST_DIR})
set(VORANGO_LIBEXEC ${CMAKE_INSTALL_LIBEXECDIR}/vorango)
set(VORANGO_DATADIR ${CMAKE_INSTALL_DATADIR}/vorango)
# The launcher finds the rest from its own folder, so that `cmake --install --prefix` holds.
file(RELATIVE_PATH VORANGO_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/vorango)
file(RELATIVE_PATH VORANGO_PROGRAM_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_LIBEXECDIR}/vorango/vorango)
configure_file(${here}/vorango.in ${CMAKE_BINARY_DIR}/install/vorango @ONLY)
# The manual page names the font where this install puts it.
set(VORANGO_FONT ${CMAKE_INSTALL_FULL_DATADIR}/vorango/font.ttf)
configure_file(${here}/vorango.6 ${CMAKE_BINARY_DIR}/install/vorango.6 @ONLY)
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
add_custom_target(manual ALL DEPENDS install/vorango.6.gz)

install(PROGRAMS ${CMAKE_BINARY_DIR}/install/vorango DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vorango DESTINATION ${VORANGO_LIBEXEC})
install(FILES ${CMAKE_BINARY_DIR}/install/font.ttf DESTINATION ${VORANGO_DATADIR})
install(FILES ${here}/${VORANGO_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${here}/${VORANGO_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
foreach(size 48 64 128)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/vorango-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${VORANGO_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/vorango.svg
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps RENAME ${VORANGO_ID}.svg)
install(FILES ${CMAKE_BINARY_DIR}/install/vorango.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Folders get these modes whatever the builder's umask, in an install and in the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
