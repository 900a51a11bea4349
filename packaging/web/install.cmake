# The web zip (component web): the page that web/ builds, index.html at the zip's root as web
# game hosts take it, with its manifest, poster and icons, a service worker that keeps them all
# for playing offline, a README.txt and the licences of all that it holds.
if(NOT EMSCRIPTEN)
  return()
endif()
set(here ${CMAKE_CURRENT_LIST_DIR})
set(page ${PROJECT_SOURCE_DIR}/web/page)
configure_file(${here}/README.txt.in ${CMAKE_BINARY_DIR}/web/README.txt @ONLY)
# The files that the page plays with, each installed under its name in the zip, and kept by the
# service worker.
set(page_files "")
set(page_names "")
function(install_page_file file name)
  install(FILES ${file} DESTINATION . RENAME ${name} COMPONENT web)
  set(page_files ${page_files} ${file} PARENT_SCOPE)
  set(page_names ${page_names} ${name} PARENT_SCOPE)
endfunction()
install_page_file(${page}/index.html index.html)
install_page_file($<TARGET_FILE:vorango> vorango.js)
install_page_file(${CMAKE_BINARY_DIR}/web/font.js font.js)
install_page_file(${here}/manifest.webmanifest manifest.webmanifest)
install_page_file(${page}/poster.webp poster.webp)
install_page_file(${PROJECT_SOURCE_DIR}/data/icons/vorango-64.png vorango.png)
install_page_file(${PROJECT_SOURCE_DIR}/data/icons/vorango-192.png vorango-192.png)
install_page_file(${PROJECT_SOURCE_DIR}/data/icons/vorango-512.png vorango-512.png)

string(REPLACE ";" "|" files "${page_files}")
string(REPLACE ";" "|" names "${page_names}")
add_custom_command(OUTPUT web/service-worker.js
  DEPENDS ${page_files} ${here}/service-worker.js.in ${here}/ServiceWorker.cmake
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${here}/service-worker.js.in
    -DOUTPUT=web/service-worker.js -DVERSION=${VORANGO_VERSION} "-DFILES=${files}"
    "-DNAMES=${names}" -P ${here}/ServiceWorker.cmake VERBATIM)
add_custom_target(service-worker ALL DEPENDS web/service-worker.js)
# Made in web/, whose rules this folder cannot see.
add_dependencies(service-worker font vorango)
install(FILES ${CMAKE_BINARY_DIR}/web/service-worker.js ${CMAKE_BINARY_DIR}/web/README.txt
  DESTINATION . COMPONENT web)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licences RENAME Vorango.txt COMPONENT web)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION licences RENAME DejaVu.txt
  COMPONENT web)
install(FILES /usr/share/doc/emscripten/copyright DESTINATION licences RENAME Emscripten.txt
  COMPONENT web)
