# Fails, naming the file, unless each file that states the version states VERSION. Included by
# CMakeLists.txt; or run alone: cmake -DVERSION=X -DSOURCE_DIR=DIR -P cmake/CheckVersion.cmake
function(check_version file pattern)
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "${pattern}" ${ARGN})
  set(found "")
  foreach(line IN LISTS lines)
    if(line MATCHES "${pattern}")
      set(found ${CMAKE_MATCH_1})
      if(NOT found STREQUAL VERSION)
        message(FATAL_ERROR "${file} gives version ${found}, CMakeLists.txt ${VERSION}")
      endif()
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "${file} gives no version; CMakeLists.txt gives ${VERSION}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SOURCE_DIR}/${file})
endfunction()

# The newest entry of the changelog and of the AppStream releases, the manual page's footer and
# every package file name in the README and the pages of docs/ that name them.
check_version(data/debian/changelog "^vorango \\(([^)]*)\\)" LIMIT_COUNT 1)
check_version(data/org.vorango.vorango.metainfo.xml "<release version=\"([^\"]*)\"" LIMIT_COUNT 1)
check_version(data/vorango.6 "^\\.TH .*\"Vorango ([^\"]*)\"")
foreach(file README.md docs/building.md docs/packaging.md)
  check_version(${file}
    "vorango[-_]([0-9][^_-]*)(_amd64\\.deb|_arm64\\.deb|\\.tar\\.gz|-windows-x86_64\\.zip|-linux-x86_64\\.tar\\.gz|-linux-aarch64\\.tar\\.gz|-web\\.zip)")
endforeach()
