# Runs a program with standard input empty and checks that it ends with status 0, writes nothing
# to standard error and prints the expected output byte for byte. It needs nothing but CMake, so
# it runs wherever the program runs, through an emulator too.
#
# cmake "-DCOMMAND=<program>;<argument>..." -DEXPECTED=<file> -DWORK_DIR=<scratch folder>
#       [-DINSTALL_FROM=<build tree> -DPREFIX=<scratch prefix> -DCONFIG=<configuration>]
#       -P CheckTranscript.cmake
#
# COMMAND is a CMake list, the emulator first if there is one; an argument holds no ";".
# With INSTALL_FROM, the build tree is first installed into PREFIX (emptied first), and COMMAND
# runs the installed program with no LD_LIBRARY_PATH, so that it must find what it needs from its
# prefix.

cmake_minimum_required(VERSION 3.21)

if(INSTALL_FROM)
    file(REMOVE_RECURSE "${PREFIX}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --install "${INSTALL_FROM}" --prefix "${PREFIX}"
                --config "${CONFIG}"
        COMMAND_ERROR_IS_FATAL ANY)
    unset(ENV{LD_LIBRARY_PATH})
endif()

file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/empty-input" "")
set(output "${WORK_DIR}/output")
execute_process(
    COMMAND ${COMMAND}
    INPUT_FILE "${WORK_DIR}/empty-input"
    OUTPUT_FILE "${output}"
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 60)

if(NOT status STREQUAL "0")
    message(FATAL_ERROR "the program ended with status '${status}'; standard error:\n${errors}")
endif()
if(NOT errors STREQUAL "")
    message(FATAL_ERROR "the program wrote to standard error:\n${errors}")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E compare_files "${output}" "${EXPECTED}"
    RESULT_VARIABLE different)
if(different)
    # Indented lines are not wrapped, so the command can be pasted whatever the paths hold.
    message(FATAL_ERROR "what the program printed is not the expected transcript byte for byte; "
                        "this shows where they differ:\n"
                        "  diff \"${output}\" \"${EXPECTED}\"")
endif()
