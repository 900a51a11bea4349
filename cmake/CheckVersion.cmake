# Fails, naming the file, unless each file that states the version states VERSION. Included by
# CMakeLists.txt; or run alone: cmake -DVERSION=X -DSOURCE_DIR=DIR -P cmake/CheckVersion.cmake
#
# Between releases the changelog's newest entry is UNRELEASED, its version VERSION~dev, and its
# AppStream release of type "development": the archives then carry VERSION~dev, so that no file
# bears a released version's name with other bytes. VORANGO_VERSION is the archives' version.
function(check_version file pattern)
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "${pattern}" ${ARGN})
  set(found "")
  foreach(line IN LISTS lines)
    if(line MATCHES "${pattern}")
      set(found ${CMAKE_MATCH_1})
      if(NOT found STREQUAL EXPECTED)
        message(FATAL_ERROR "${file} gives version ${found}, CMakeLists.txt ${EXPECTED}")
      endif()
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "${file} gives no version; CMakeLists.txt gives ${EXPECTED}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SOURCE_DIR}/${file})
endfunction()

file(STRINGS ${SOURCE_DIR}/data/changelog newest LIMIT_COUNT 1)
if(newest MATCHES "^[^ ]+ \\([^)]*\\) UNRELEASED[^A-Za-z]")
  set(VORANGO_VERSION ${VERSION}~dev)
else()
  set(VORANGO_VERSION ${VERSION})
endif()

# The newest entry of the changelog and of the AppStream releases, the manual page's footer and
# every package file name in the README and the pages of docs/ that name them.
set(EXPECTED ${VORANGO_VERSION})
check_version(data/changelog "^vorango \\(([^)]*)\\)" LIMIT_COUNT 1)
set(EXPECTED ${VERSION})
check_version(packaging/install/org.vorango.vorango.metainfo.xml "<release version=\"([^\"]*)\"" LIMIT_COUNT 1)
file(STRINGS ${SOURCE_DIR}/packaging/install/org.vorango.vorango.metainfo.xml release REGEX "<release "
  LIMIT_COUNT 1)
if(VORANGO_VERSION STREQUAL VERSION AND release MATCHES "type=\"development\"")
  message(FATAL_ERROR "packaging/install/org.vorango.vorango.metainfo.xml gives ${VERSION} as in development,"
    " the changelog as released")
elseif(NOT VORANGO_VERSION STREQUAL VERSION AND NOT release MATCHES "type=\"development\"")
  message(FATAL_ERROR "packaging/install/org.vorango.vorango.metainfo.xml gives ${VERSION} as released,"
    " the changelog as UNRELEASED")
endif()
check_version(packaging/install/vorango.6 "^\\.TH .*\"Vorango ([^\"]*)\"")
# The archives' names are packaging/platforms' Archive lines, and the source tarball's.
file(STRINGS ${SOURCE_DIR}/packaging/platforms archives REGEX "^Archive: ")
set(endings "\\.tar\\.gz")
foreach(archive IN LISTS archives)
  string(REGEX REPLACE "^Archive: vorango[-_]VERSION" "" ending "${archive}")
  string(REGEX REPLACE "([.+])" "\\\\\\1" ending "${ending}")
  string(APPEND endings "|${ending}")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SOURCE_DIR}/packaging/platforms)
foreach(file README.md docs/building.md docs/packaging.md)
  check_version(${file} "vorango[-_]([0-9][^_-]*)(${endings})")
endforeach()
