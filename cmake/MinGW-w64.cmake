# Cross-builds for 64-bit Windows with MinGW-w64 (Debian/Ubuntu: g++-mingw-w64-x86-64-posix) and
# runs what it builds through Wine (Debian/Ubuntu: wine64, wine), so that the tests run here.
#
#   cmake -B build/windows --toolchain cmake/MinGW-w64.cmake        (or: cmake --preset windows)
#
# The executables are linked statically, C++ runtime and threads library included, so they run
# on a Windows machine that has no MinGW DLLs.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PIZZA_MINGW_TARGET x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER NAMES ${PIZZA_MINGW_TARGET}-g++-posix ${PIZZA_MINGW_TARGET}-g++
             REQUIRED)
# GoogleTest's own project also enables C.
find_program(CMAKE_C_COMPILER NAMES ${PIZZA_MINGW_TARGET}-gcc-posix ${PIZZA_MINGW_TARGET}-gcc
             REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${PIZZA_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Wine runs every test program and the demo. Its prefix lives in the build tree, never in the
# home folder. WINEDEBUG keeps Wine's debug messages off standard error, and the overrides keep it
# from offering to install Mono and Gecko, which nothing here needs. TMPDIR is the build tree, which
# always exists, because Wine leaves a folder wine-XXXXXX in it each time it makes a prefix; the
# Windows programs take their own temporary folder from TEMP, which Wine sets inside the prefix.
#
# Wine makes the prefix on its first start, and updates it on the first start after an upgrade of
# Wine, which takes a few seconds and prints "wine: created the configuration directory ..." or
# "... has been updated" on standard error, whatever WINEDEBUG says. PIZZA_WINE_BOOT is the
# command that does that with the emulator's own environment: the tests run it first, as a
# fixture, so that no test program meets a prefix that is not ready. Wine lets several programs
# start at once in a new prefix: one makes it, and the others wait until it is made.
find_program(PIZZA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(PIZZA_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_COMMAND} -E env
        WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix
        TMPDIR=${CMAKE_BINARY_DIR}
        WINEDEBUG=-all
        WINEDLLOVERRIDES=mscoree,mshtml=
        ${PIZZA_WINE})
    set(PIZZA_WINE_BOOT ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
else()
    message(WARNING "Wine was not found: the Windows programs build, but the tests cannot run here")
endif()
