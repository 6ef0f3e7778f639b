# Builds for the browser with the emscripten found on the PATH (Debian/Ubuntu: emscripten): this
# file hands over to the toolchain file that emscripten ships, wherever it is installed.
#
#   cmake -B build/web --toolchain cmake/Emscripten.cmake        (or: cmake --preset web)
#
# The web preset also gives emcc NODE_PATH=/usr/share/nodejs, where Debian keeps the acorn module
# that emcc's JavaScript optimizer needs: a node other than Debian's does not look there.

find_program(PIZZA_EMCC emcc)
if(NOT PIZZA_EMCC)
    message(FATAL_ERROR "No emcc on the PATH: install emscripten (Debian/Ubuntu: sudo apt-get install emscripten)")
endif()
# Debian's emcc is a link to a wrapper in emscripten's own folder, beside its toolchain file.
get_filename_component(PIZZA_EMSCRIPTEN_ROOT "${PIZZA_EMCC}" REALPATH)
get_filename_component(PIZZA_EMSCRIPTEN_ROOT "${PIZZA_EMSCRIPTEN_ROOT}" DIRECTORY)
include("${PIZZA_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
