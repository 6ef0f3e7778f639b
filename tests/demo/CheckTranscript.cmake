# Runs the demo with standard input empty and checks, byte for byte, that it prints the expected
# transcript, writes nothing to standard error and ends with status 0. It needs nothing but
# CMake, so it runs wherever the demo runs, through an emulator too.
#
# cmake -DTRANSCRIPT=<expected transcript, LF line ends> -DLINE_ENDS=<LF|CRLF>
#       -DWORK_DIR=<scratch folder of this test>
#       [-DINSTALL_FROM=<build tree> -DPREFIX=<scratch prefix> -DCONFIG=<configuration>]
#       -P CheckTranscript.cmake -- <command that runs the demo, arguments included>
#
# LINE_ENDS CRLF is for Windows, where standard output is in text mode: the demo must then print
# the transcript with each "\n" written as "\r\n", and nothing else changed.
# With INSTALL_FROM, the build tree is first installed into PREFIX (emptied first), and the
# command is expected to run the installed demo: it runs with no LD_LIBRARY_PATH, so the demo must
# find whatever it needs from its prefix.

function(fail)
    string(JOIN "" message ${ARGN})
    message(FATAL_ERROR "${message}")
endfunction()

# The arguments after "--" are the command.
function(command_after_separator out_var)
    set(command "")
    set(after_separator FALSE)
    math(EXPR last "${CMAKE_ARGC} - 1")
    foreach(i RANGE ${last})
        if(after_separator)
            list(APPEND command "${CMAKE_ARGV${i}}")
        elseif(CMAKE_ARGV${i} STREQUAL "--")
            set(after_separator TRUE)
        endif()
    endforeach()
    if(NOT command)
        fail("no command after --")
    endif()
    set(${out_var} "${command}" PARENT_SCOPE)
endfunction()

function(install_into_prefix)
    file(REMOVE_RECURSE "${PREFIX}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --install "${INSTALL_FROM}" --prefix "${PREFIX}"
                --config "${CONFIG}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        fail("cmake --install failed: ${status}")
    endif()
    unset(ENV{LD_LIBRARY_PATH})
endfunction()

function(expected_transcript out_var)
    file(READ "${TRANSCRIPT}" expected)
    if(LINE_ENDS STREQUAL "CRLF")
        string(REPLACE "\n" "\r\n" expected "${expected}")
    elseif(NOT LINE_ENDS STREQUAL "LF")
        fail("LINE_ENDS must be LF or CRLF, not '${LINE_ENDS}'")
    endif()
    set(${out_var} "${expected}" PARENT_SCOPE)
endfunction()

# Where two texts first differ, with a little of each around it, control characters escaped.
function(describe_difference expected actual out_var)
    string(LENGTH "${expected}" expected_length)
    string(LENGTH "${actual}" actual_length)
    set(at 0)
    while(at LESS expected_length AND at LESS actual_length)
        string(SUBSTRING "${expected}" ${at} 1 e)
        string(SUBSTRING "${actual}" ${at} 1 a)
        if(NOT e STREQUAL a)
            break()
        endif()
        math(EXPR at "${at} + 1")
    endwhile()
    set(texts "")
    foreach(text expected actual)
        string(SUBSTRING "${${text}}" ${at} 40 part)
        string(REPLACE "\r" "\\r" part "${part}")
        string(REPLACE "\n" "\\n" part "${part}")
        string(REPLACE "\t" "\\t" part "${part}")
        string(APPEND texts "\n  ${text}: \"${part}\"")
    endforeach()
    set(${out_var} "first difference at byte ${at} (${expected_length} bytes expected, "
                   "${actual_length} printed):${texts}" PARENT_SCOPE)
endfunction()

command_after_separator(command)
if(INSTALL_FROM)
    install_into_prefix()
endif()
expected_transcript(expected)

file(MAKE_DIRECTORY "${WORK_DIR}")
set(input "${WORK_DIR}/empty-input")
set(output "${WORK_DIR}/output")
file(WRITE "${input}" "")
execute_process(
    COMMAND ${command}
    INPUT_FILE "${input}"
    OUTPUT_FILE "${output}"
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 60)
file(READ "${output}" actual)

if(NOT status STREQUAL "0")
    fail("the demo ended with status '${status}'; standard error:\n${errors}")
endif()
if(NOT errors STREQUAL "")
    fail("the demo wrote to standard error:\n${errors}")
endif()
if(NOT actual STREQUAL expected)
    describe_difference("${expected}" "${actual}" difference)
    fail("the demo did not print ${TRANSCRIPT} with ${LINE_ENDS} line ends: ${difference}\n"
         "what it printed is in ${output}")
endif()
message(STATUS "the demo printed ${TRANSCRIPT} with ${LINE_ENDS} line ends, byte for byte")
