# Targets for the checks that read the sources instead of running them:
#   format        formats every source in place with clang-format (and .clang-format)
#   check-format  fails when a source differs from what clang-format makes of it
#   check-tidy    runs clang-tidy (with .clang-tidy) over every unit of the compile database and
#                 fails on any finding; it needs CMAKE_EXPORT_COMPILE_COMMANDS
# and, where the tests are built, the test Format.SourcesAreFormatted, the check-format of the
# test run. Each target first prints the version of the tool that it runs, and each target and
# test exists only where its tool is installed. PIZZA_LLVM_VERSION picks the tools of one LLVM
# release (Debian and Ubuntu install them side by side as clang-tidy-16 and so on); empty, the
# unversioned names are used.

set(PIZZA_LLVM_VERSION "" CACHE STRING "LLVM release of clang-format and clang-tidy (empty: any)")

# Each release's tools are cached under names of their own, PIZZA_CLANG_TIDY_22 and so on (without
# a suffix for the unversioned names), so that a tree reconfigured with another release finds its
# tools, and a path given for one release (-DPIZZA_CLANG_FORMAT_22=...) stays with it.
if(PIZZA_LLVM_VERSION)
    set(PIZZA_LLVM_SUFFIX -${PIZZA_LLVM_VERSION})
    set(release _${PIZZA_LLVM_VERSION})
else()
    set(PIZZA_LLVM_SUFFIX "")
    set(release "")
endif()
find_program(PIZZA_CLANG_FORMAT${release} NAMES clang-format${PIZZA_LLVM_SUFFIX})
find_program(PIZZA_CLANG_TIDY${release} NAMES clang-tidy${PIZZA_LLVM_SUFFIX})
find_program(PIZZA_RUN_CLANG_TIDY${release} NAMES run-clang-tidy${PIZZA_LLVM_SUFFIX})
set(clang_format "${PIZZA_CLANG_FORMAT${release}}")
set(clang_tidy "${PIZZA_CLANG_TIDY${release}}")
set(run_clang_tidy "${PIZZA_RUN_CLANG_TIDY${release}}")

include(GlobEscape)
pizza_escape_for_glob("${PROJECT_SOURCE_DIR}" project_folder)
file(GLOB_RECURSE PIZZA_SOURCES CONFIGURE_DEPENDS
    "${project_folder}/console/*.h" "${project_folder}/console/*.cpp"
    "${project_folder}/products/*.h" "${project_folder}/products/*.cpp"
    "${project_folder}/shops/*.h" "${project_folder}/shops/*.cpp"
    "${project_folder}/demo/*.h" "${project_folder}/demo/*.cpp"
    "${project_folder}/simple-factory/*.h" "${project_folder}/simple-factory/*.cpp"
    "${project_folder}/benchmarks/*.h" "${project_folder}/benchmarks/*.cpp"
    "${project_folder}/tests/*.h" "${project_folder}/tests/*.cpp")
# web/ alone, not its folders: npm installs its tools there.
file(GLOB PIZZA_WEB_SOURCES CONFIGURE_DEPENDS "${project_folder}/web/*.cpp")
list(APPEND PIZZA_SOURCES ${PIZZA_WEB_SOURCES})

if(clang_format)
    add_custom_target(format
        COMMAND ${clang_format} --version
        COMMAND ${clang_format} -i ${PIZZA_SOURCES}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Formatting every source in place"
        VERBATIM)
    add_custom_target(check-format
        COMMAND ${clang_format} --version
        COMMAND ${clang_format} --dry-run --Werror ${PIZZA_SOURCES}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking the formatting of every source"
        VERBATIM)
    # Registered here, before the tests' folder; it runs only where CTest runs at all.
    if(BUILD_TESTING)
        add_test(NAME Format.SourcesAreFormatted
            COMMAND ${clang_format} --dry-run --Werror ${PIZZA_SOURCES}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endif()
else()
    message(STATUS "clang-format${PIZZA_LLVM_SUFFIX} not found: no format target, no format test")
endif()

if(clang_tidy AND run_clang_tidy AND CMAKE_EXPORT_COMPILE_COMMANDS)
    add_custom_target(check-tidy
        COMMAND ${clang_tidy} --version
        COMMAND ${run_clang_tidy} -quiet -clang-tidy-binary ${clang_tidy}
                -p ${PROJECT_BINARY_DIR}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Running clang-tidy over every unit of the compile database"
        VERBATIM)
endif()
