# Installs the build tree into a fresh prefix, then runs the installed demo with standard input
# empty: it must be in the prefix's bin directory, end with status 0 and print exactly what the
# demo of the build tree prints (whose transcript the end-to-end tests check byte for byte).
#
# cmake -DBUILD_DIR=<build tree> -DPREFIX=<scratch prefix> -DBINDIR=<bin dir under the prefix>
#       -DBUILT_DEMO=<demo in the build tree> -P CheckInstall.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

get_filename_component(demo_name "${BUILT_DEMO}" NAME)
set(installed_demo "${PREFIX}/${BINDIR}/${demo_name}")
if(NOT EXISTS "${installed_demo}")
    message(FATAL_ERROR "no demo installed at ${installed_demo}")
endif()

function(run_demo program out_var)
    execute_process(
        COMMAND "${program}"
        INPUT_FILE /dev/null
        OUTPUT_VARIABLE output
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${program} ended with status ${status}")
    endif()
    set(${out_var} "${output}" PARENT_SCOPE)
endfunction()

run_demo("${installed_demo}" installed_output)
run_demo("${BUILT_DEMO}" built_output)
if(NOT installed_output STREQUAL built_output)
    message(FATAL_ERROR "the installed demo prints something else than the built one")
endif()
string(FIND "${installed_output}" "Press enter to end this demonstation..." prompt_at)
if(prompt_at EQUAL -1)
    message(FATAL_ERROR "the installed demo does not print the prompt")
endif()
message(STATUS "installed ${installed_demo}: same transcript as the build tree")
