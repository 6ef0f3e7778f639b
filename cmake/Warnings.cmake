# pizza_enable_warnings(<target>)
#
# Turns on a strict warning set for one of the project's own targets (never for GoogleTest or
# anything else brought in from outside). With PIZZA_WARNINGS_AS_ERRORS on, which every preset
# that the checks use turns on, any warning fails the build; it is off by default so that a newer
# compiler with new warnings never breaks a user's build.
#
# The set is chosen by the style of the compiler's command line, not by its name: clang-cl is
# Clang, but takes MSVC's options. A compiler of MSVC's style is also told that every source is
# UTF-8, for every target.

option(PIZZA_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

set(PIZZA_COMMON_WARNINGS
    -Wall
    -Wextra
    -Wpedantic
    -Wshadow
    -Wnon-virtual-dtor
    -Wold-style-cast
    -Woverloaded-virtual
    -Wconversion
    -Wsign-conversion
    -Wnull-dereference
    -Wcast-align
    -Wformat=2
    -Wimplicit-fallthrough
    -Wmissing-declarations
    -Wundef)

set(PIZZA_GCC_WARNINGS
    -Wduplicated-cond
    -Wduplicated-branches
    -Wlogical-op
    -Wuseless-cast
    -Wsuggest-override)

set(PIZZA_CLANG_WARNINGS
    -Wweak-vtables
    -Wextra-semi
    -Wcomma
    -Wunreachable-code
    -Wsuggest-destructor-override
    -Winconsistent-missing-destructor-override)

set(PIZZA_MSVC_WARNINGS /W4 /permissive-)

# MSVC and clang-cl name their command-line style; GCC and Clang may leave it empty.
if(CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC" OR
   (NOT CMAKE_CXX_COMPILER_FRONTEND_VARIANT AND CMAKE_CXX_COMPILER_ID STREQUAL "MSVC"))
    set(PIZZA_WARNINGS ${PIZZA_MSVC_WARNINGS})
    set(PIZZA_WARNINGS_ERROR /WX)
    # Every source is UTF-8 (a learner's region may be São Paulo). GCC and Clang read it so; MSVC
    # reads a file without a byte-order mark by the machine's code page, unless told. For every
    # target, GoogleTest's too, so that a string means the same on both sides of a test.
    add_compile_options(/utf-8)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(PIZZA_WARNINGS ${PIZZA_COMMON_WARNINGS} ${PIZZA_GCC_WARNINGS})
    set(PIZZA_WARNINGS_ERROR -Werror)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(PIZZA_WARNINGS ${PIZZA_COMMON_WARNINGS} ${PIZZA_CLANG_WARNINGS})
    set(PIZZA_WARNINGS_ERROR -Werror)
else()
    set(PIZZA_WARNINGS "")
    set(PIZZA_WARNINGS_ERROR "")
endif()

function(pizza_enable_warnings target)
    target_compile_options(${target} PRIVATE ${PIZZA_WARNINGS})
    if(PIZZA_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE ${PIZZA_WARNINGS_ERROR})
    endif()
endfunction()
