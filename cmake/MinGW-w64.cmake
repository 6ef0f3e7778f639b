# Cross-builds for 64-bit Windows with MinGW-w64 (Debian/Ubuntu: g++-mingw-w64-x86-64-posix) and
# runs what it builds through Wine (Debian/Ubuntu: wine64, wine), so that the tests run here.
#
#   cmake -B build/windows --toolchain cmake/MinGW-w64.cmake        (or: cmake --preset windows)
#
# The executables are linked statically, C++ runtime and threads library included, so they run
# on a Windows machine that has no MinGW DLLs, and without debug information, which is not even
# compiled: it is DWARF, which only gdb reads (neither Wine nor Windows' debuggers), the compiler
# spends an eighth of its time on it, and GNU ld seconds to write it into each test program.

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

set(CMAKE_CXX_FLAGS_DEBUG "" CACHE STRING "Flags of the Debug builds: no debug information")
set(CMAKE_C_FLAGS_DEBUG "" CACHE STRING "Flags of the Debug builds: no debug information")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--strip-debug")

# Wine runs every test program and the demo. Its prefix lives in the build tree, never in the
# home folder. The overrides keep Wine from offering to install Mono and Gecko, which nothing here
# needs. WINEDEBUG hides Wine's "fixme:" notes but keeps its errors: a program that Wine cannot
# start then says why on standard error, which the transcript checks require to be empty. TMPDIR
# is the build tree, which always exists, because Wine leaves a folder wine-XXXXXX in it each time
# it makes a prefix; the Windows programs take their own temporary folder from TEMP, which Wine
# sets inside the prefix. setarch -R (util-linux) starts Wine with the addresses of the process
# not randomized: now and then a randomized layout takes the address where Wine maps its shared
# data, and the program ends at once ("wine: failed to map the shared user data: c0000018").
#
# One Wine server serves the whole test run. Debian's wineserver ends its server the moment the
# last program ends (-p0), so a program that starts just then can meet a server on its way out and
# end at once, with nothing printed. PIZZA_WINE_BOOT, which the tests run first as a fixture, ends
# any server of the prefix that is left (from an earlier run, or the listing of the tests), starts
# one kept for five minutes after the last program has ended (-p300), longer than any pause in a
# test run, and then makes or updates the prefix. Wine's own programs that this starts (services,
# device drivers) stay as long as the server, and keep the output of the program that started
# them open: so they are started here, writing to files in the build tree, which the fixture then
# prints; started by a test, they would keep CTest waiting for that test's output to end.
# PIZZA_WINE_SERVER_STOP ends the server at once, as CI does when its tests are done.
#
# Wine makes the prefix on its first start, and updates it on the first start after an upgrade of
# Wine, which takes a few seconds and prints "wine: created the configuration directory ..." or
# "... has been updated" on standard error, whatever WINEDEBUG says: in the fixture, so that no
# test program meets a prefix that is not ready.
find_program(PIZZA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
find_program(PIZZA_SETARCH setarch)
find_program(PIZZA_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine
             NO_CMAKE_FIND_ROOT_PATH)
if(PIZZA_WINE AND PIZZA_WINESERVER)
    set(PIZZA_WINE_ENVIRONMENT
        ${CMAKE_COMMAND} -E env
        WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix
        TMPDIR=${CMAKE_BINARY_DIR}
        WINEDEBUG=fixme-all
        WINEDLLOVERRIDES=mscoree,mshtml=)
    set(PIZZA_WINE_START ${PIZZA_WINE})
    if(PIZZA_SETARCH)
        set(PIZZA_WINE_START ${PIZZA_SETARCH} -R ${PIZZA_WINE})
    endif()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PIZZA_WINE_ENVIRONMENT} ${PIZZA_WINE_START})
    # $0 is wineserver, the rest starts wine. (No semicolon: it would split the script as a list.)
    set(PIZZA_WINE_BOOT ${PIZZA_WINE_ENVIRONMENT} sh -c [[
"$0" -k 2>/dev/null
mkdir -p "$WINEPREFIX" || exit
"$0" -p300 2>>"$WINEPREFIX-server.log" || exit
"$@" wineboot --init >"$WINEPREFIX-boot.log" 2>&1 </dev/null
status=$?
cat "$WINEPREFIX-boot.log"
exit $status]] ${PIZZA_WINESERVER} ${PIZZA_WINE_START})
    set(PIZZA_WINE_SERVER_STOP ${PIZZA_WINE_ENVIRONMENT} ${PIZZA_WINESERVER} -k)
else()
    message(WARNING "Wine was not found: the Windows programs build, but the tests cannot run here")
endif()
