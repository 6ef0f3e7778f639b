# Targets for the checks that read the sources instead of running them:
#   check-format  fails when a source differs from what clang-format (with .clang-format) makes
#   check-tidy    runs clang-tidy (with .clang-tidy) over every unit of the compile database and
#                 fails on any finding; it needs CMAKE_EXPORT_COMPILE_COMMANDS
# Each target first prints the version of the tool that it runs, and exists only where that tool
# is installed. PIZZA_LLVM_VERSION picks the tools of one LLVM release (Debian and Ubuntu install
# them side by side as clang-tidy-16 and so on); empty, the unversioned names are used.

set(PIZZA_LLVM_VERSION "" CACHE STRING "LLVM release of clang-format and clang-tidy (empty: any)")

if(PIZZA_LLVM_VERSION)
    set(PIZZA_LLVM_SUFFIX -${PIZZA_LLVM_VERSION})
else()
    set(PIZZA_LLVM_SUFFIX "")
endif()

# The tools are cached under names that carry no release. A tree reconfigured with another
# PIZZA_LLVM_VERSION looks them up again, instead of keeping those of the release it had before.
if(DEFINED CACHE{PIZZA_TOOLS_LLVM_VERSION} AND
   NOT PIZZA_TOOLS_LLVM_VERSION STREQUAL PIZZA_LLVM_VERSION)
    unset(PIZZA_CLANG_FORMAT CACHE)
    unset(PIZZA_CLANG_TIDY CACHE)
    unset(PIZZA_RUN_CLANG_TIDY CACHE)
endif()
set(PIZZA_TOOLS_LLVM_VERSION "${PIZZA_LLVM_VERSION}" CACHE INTERNAL
    "The LLVM release that the cached clang-format and clang-tidy belong to")

include(GlobEscape)
pizza_escape_for_glob("${PROJECT_SOURCE_DIR}" project_folder)
file(GLOB_RECURSE PIZZA_SOURCES CONFIGURE_DEPENDS
    "${project_folder}/products/*.h" "${project_folder}/products/*.cpp"
    "${project_folder}/shops/*.h" "${project_folder}/shops/*.cpp"
    "${project_folder}/demo/*.h" "${project_folder}/demo/*.cpp"
    "${project_folder}/tests/*.h" "${project_folder}/tests/*.cpp")

find_program(PIZZA_CLANG_FORMAT NAMES clang-format${PIZZA_LLVM_SUFFIX})
if(PIZZA_CLANG_FORMAT)
    add_custom_target(check-format
        COMMAND ${PIZZA_CLANG_FORMAT} --version
        COMMAND ${PIZZA_CLANG_FORMAT} --dry-run --Werror ${PIZZA_SOURCES}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking the formatting of every source"
        VERBATIM)
endif()

find_program(PIZZA_CLANG_TIDY NAMES clang-tidy${PIZZA_LLVM_SUFFIX})
find_program(PIZZA_RUN_CLANG_TIDY NAMES run-clang-tidy${PIZZA_LLVM_SUFFIX})
if(PIZZA_CLANG_TIDY AND PIZZA_RUN_CLANG_TIDY AND CMAKE_EXPORT_COMPILE_COMMANDS)
    add_custom_target(check-tidy
        COMMAND ${PIZZA_CLANG_TIDY} --version
        COMMAND ${PIZZA_RUN_CLANG_TIDY} -quiet -clang-tidy-binary ${PIZZA_CLANG_TIDY}
                -p ${PROJECT_BINARY_DIR}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Running clang-tidy over every unit of the compile database"
        VERBATIM)
endif()
