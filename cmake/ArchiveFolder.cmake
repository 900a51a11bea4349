# The folder that the Windows zip and the Linux tarballs share: the program, its font, a README
# and the licences of all that the program holds, the static libraries' among them. Included by
# a platform's install.cmake, it gives the READMEs' facts (ARCH, FREETYPE_CREDIT); then
# vorango_archive_folder() adds the rules, with the platform's component, its README's template,
# the name that the README takes and its line ends.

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

function(vorango_archive_folder component template readme newlines)
  configure_file(${template} ${CMAKE_BINARY_DIR}/archive/${readme} @ONLY
    NEWLINE_STYLE ${newlines})
  install(TARGETS vorango DESTINATION . COMPONENT ${component})
  install(FILES ${CMAKE_BINARY_DIR}/font.ttf ${CMAKE_BINARY_DIR}/archive/${readme} DESTINATION .
    COMPONENT ${component})
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licences RENAME Vorango.txt
    COMPONENT ${component})
  install(FILES ${VORANGO_LIBRARY_LICENCES}/SFML.txt ${VORANGO_LIBRARY_LICENCES}/FreeType.txt
    DESTINATION licences COMPONENT ${component})
  install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION licences
    RENAME DejaVu.txt COMPONENT ${component})
endfunction()
