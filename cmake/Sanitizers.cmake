# With PIZZA_SANITIZE on, everything the project builds (its libraries, both programs and the
# tests) is instrumented with AddressSanitizer, its leak checker and UndefinedBehaviorSanitizer,
# where the compiler can build and link with them. Every report ends the process with an error
# status and says what went wrong on standard error, so that a test that runs the faulty code
# fails, the end-to-end runs of both programs included: a leaked or twice-deleted shop or pizza
# fails the test run. macOS's AppleClang has no leak checker: there, a leak goes unseen.
#
# Where the compiler cannot (MinGW-w64, MSVC, a GCC without libasan), configure says so in one
# line and builds without them, so that a preset that asks for them works everywhere; from there
# on, PIZZA_SANITIZE reads OFF, as the build is not sanitized.

option(PIZZA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(PIZZA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined)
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
