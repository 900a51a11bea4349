# The portable Linux game's build: the game alone, starting in its program's folder, with static
# SFML (CMAKE_PREFIX_PATH names it) and the C++ runtime linked in, and stripped. Read by the
# package-portable presets, and with -C by the Debian 11 root's CMake, which predates presets.
# The compiler and linker flags are dpkg-buildflags', from CXXFLAGS and LDFLAGS.
set(CMAKE_BUILD_TYPE None CACHE STRING "")
set(BUILD_TESTING OFF CACHE BOOL "")
set(VORANGO_PORTABLE ON CACHE BOOL "")
set(SFML_STATIC_LIBRARIES TRUE CACHE BOOL "")
set(CMAKE_EXE_LINKER_FLAGS "$ENV{LDFLAGS} -static-libstdc++ -static-libgcc -s" CACHE STRING "")
