# pizza_find_test_framework(<result variable>)
#
# Finds GoogleTest for the tests and sets the result variable to TRUE when the targets
# GTest::gtest and GTest::gtest_main exist. An installed GoogleTest comes first. Where there is
# none, and PIZZA_GOOGLETEST_SOURCE_DIR names a GoogleTest source tree, GoogleTest is built from
# that tree with the project's own compiler; nothing is ever downloaded. Without either, the demo
# is still built: configure says so in one line, or stops with PIZZA_REQUIRE_TESTS on, which the
# presets that run tests turn on.

set(PIZZA_GOOGLETEST_SOURCE_DIR "" CACHE PATH
    "GoogleTest source tree to build the tests with when no installed GoogleTest is found")

set(PIZZA_GOOGLETEST_HELP
    "Install GoogleTest (Debian/Ubuntu: libgtest-dev; Fedora: gtest-devel; Homebrew: googletest; vcpkg: gtest) or set PIZZA_GOOGLETEST_SOURCE_DIR to a GoogleTest source tree (Debian/Ubuntu: the googletest package puts one at /usr/src/googletest).")

# GoogleTest is always built static, so that its tests run without a DLL beside them.
function(pizza_build_googletest source_dir)
    if(NOT EXISTS "${source_dir}/googletest/CMakeLists.txt")
        message(FATAL_ERROR
            "PIZZA_GOOGLETEST_SOURCE_DIR is not a GoogleTest source tree: ${source_dir}")
    endif()
    set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
    set(BUILD_SHARED_LIBS OFF)
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    set(gtest_force_shared_crt ON)
    add_subdirectory("${source_dir}" "${PROJECT_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
    # Its headers are someone else's code: the project's warnings are not for them.
    foreach(library gtest gtest_main)
        get_target_property(include_dirs ${library} INTERFACE_INCLUDE_DIRECTORIES)
        set_target_properties(${library} PROPERTIES
            INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${include_dirs}")
    endforeach()
endfunction()

function(pizza_find_test_framework result)
    find_package(GTest QUIET)
    if(TARGET GTest::gtest AND TARGET GTest::gtest_main)
        set(${result} TRUE PARENT_SCOPE)
    elseif(PIZZA_GOOGLETEST_SOURCE_DIR)
        pizza_build_googletest("${PIZZA_GOOGLETEST_SOURCE_DIR}")
        message(STATUS "GoogleTest: built from ${PIZZA_GOOGLETEST_SOURCE_DIR}")
        set(${result} TRUE PARENT_SCOPE)
    elseif(PIZZA_REQUIRE_TESTS)
        message(FATAL_ERROR "GoogleTest was not found, and this build needs the tests. "
                            "${PIZZA_GOOGLETEST_HELP} To build the demo alone, use the release "
                            "preset or -DBUILD_TESTING=OFF.")
    else()
        message(STATUS "Tests not built: GoogleTest was not found. ${PIZZA_GOOGLETEST_HELP}")
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
