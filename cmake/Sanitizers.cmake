# PIZZA_SANITIZE names the sanitizers that everything the project builds (its libraries, both
# programs and the tests) is instrumented with, as -fsanitize= takes them, where the compiler can
# build and link with them:
# - "leak", LeakSanitizer alone, for the learner's loop (the dev preset): at the end of each
#   program, a shop or a pizza still allocated ends it with an error status and a report, so that
#   a leak fails the tests that run it; it costs almost nothing while the program runs. A pizza or
#   a shop deleted twice is stopped by the C library, or crashes, and fails them as well.
# - "address,undefined" (or ON), AddressSanitizer with its leak checker and
#   UndefinedBehaviorSanitizer, for CI (the asan preset): every invalid access, every undefined
#   behaviour met, and every leak end the program with a report.
# macOS's AppleClang has no leak checker: there, a leak goes unseen.
#
# Where the compiler cannot (MinGW-w64, MSVC, a GCC without the sanitizers' libraries), configure
# says so in one line and builds without them, so that a preset that asks for them works
# everywhere; from there on, PIZZA_SANITIZE reads OFF, as the build is not sanitized.

set(PIZZA_SANITIZE OFF CACHE STRING
    "The sanitizers to build with, as -fsanitize= takes them (leak, or address,undefined), or OFF")
if(PIZZA_SANITIZE STREQUAL "ON")
    set(PIZZA_SANITIZE address,undefined)
endif()

if(PIZZA_SANITIZE)
    set(sanitizers -fsanitize=${PIZZA_SANITIZE})
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND
       NOT CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
        include(CheckCXXSourceCompiles)
        include(CMakePushCheckState)
        cmake_push_check_state(RESET)
        set(CMAKE_REQUIRED_FLAGS ${sanitizers})
        set(CMAKE_REQUIRED_LINK_OPTIONS ${sanitizers})
        check_cxx_source_compiles("int main() { return 0; }" PIZZA_CAN_SANITIZE)
        cmake_pop_check_state()
    endif()
    if(PIZZA_CAN_SANITIZE)
        add_compile_options(${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
        add_link_options(${sanitizers})
    else()
        message(STATUS "Sanitizers: ${CMAKE_CXX_COMPILER_ID} cannot build with them here, "
                       "so this build goes without")
        set(PIZZA_SANITIZE OFF)  # for the rest of the build, which is not sanitized
    endif()
endif()
