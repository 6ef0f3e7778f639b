# pizza_enable_warnings(<target>)
#
# Turns on a strict warning set for one of the project's own targets (never for GoogleTest or
# anything else brought in from outside). With PIZZA_WARNINGS_AS_ERRORS on, which every preset
# that the checks use turns on, any warning fails the build; it is off by default so that a newer
# compiler with new warnings never breaks a user's build.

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

function(pizza_enable_warnings target)
    target_compile_options(${target} PRIVATE
        "$<$<CXX_COMPILER_ID:GNU>:${PIZZA_COMMON_WARNINGS};${PIZZA_GCC_WARNINGS}>"
        "$<$<CXX_COMPILER_ID:Clang,AppleClang>:${PIZZA_COMMON_WARNINGS};${PIZZA_CLANG_WARNINGS}>"
        "$<$<CXX_COMPILER_ID:MSVC>:/W4;/permissive->")
    if(PIZZA_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE $<IF:$<CXX_COMPILER_ID:MSVC>,/WX,-Werror>)
    endif()
endfunction()
