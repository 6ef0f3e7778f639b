# Targets for the checks that read the sources instead of running them:
#   check-format  fails when a source differs from what clang-format (with .clang-format) makes
#   check-tidy    runs clang-tidy (with .clang-tidy) over every unit of the compile database and
#                 fails on any finding; it needs CMAKE_EXPORT_COMPILE_COMMANDS
# Each target exists only where its tool is installed.

file(GLOB_RECURSE PIZZA_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/products/*.h ${PROJECT_SOURCE_DIR}/products/*.cpp
    ${PROJECT_SOURCE_DIR}/shops/*.h ${PROJECT_SOURCE_DIR}/shops/*.cpp
    ${PROJECT_SOURCE_DIR}/demo/*.h ${PROJECT_SOURCE_DIR}/demo/*.cpp
    ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/tests/*.cpp)

find_program(PIZZA_CLANG_FORMAT NAMES clang-format clang-format-14)
if(PIZZA_CLANG_FORMAT)
    add_custom_target(check-format
        COMMAND ${PIZZA_CLANG_FORMAT} --dry-run --Werror ${PIZZA_SOURCES}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking the formatting of every source"
        VERBATIM)
endif()

find_program(PIZZA_RUN_CLANG_TIDY NAMES run-clang-tidy run-clang-tidy-14)
if(PIZZA_RUN_CLANG_TIDY AND CMAKE_EXPORT_COMPILE_COMMANDS)
    add_custom_target(check-tidy
        COMMAND ${PIZZA_RUN_CLANG_TIDY} -quiet -p ${PROJECT_BINARY_DIR}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Running clang-tidy over every unit of the compile database"
        VERBATIM)
endif()
