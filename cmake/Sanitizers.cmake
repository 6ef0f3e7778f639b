# With PIZZA_SANITIZE on, everything the project builds (its libraries, the demo and the tests) is
# instrumented with AddressSanitizer, its leak checker, and UndefinedBehaviorSanitizer. Every
# report ends the process with an error status, so a test run fails on the first one; the demo
# started by the end-to-end tests is instrumented too.

option(PIZZA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(PIZZA_SANITIZE)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(FATAL_ERROR "PIZZA_SANITIZE needs GCC or Clang")
    endif()
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
