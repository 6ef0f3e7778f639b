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

cmake_minimum_required(VERSION 3.21)

# The arguments are read one by one, as ${ARGN} would drop any ";" in them.
function(fail)
    set(message "")
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE ${last})
        string(APPEND message "${ARGV${i}}")
    endforeach()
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

# Texts are compared as the hexadecimal digits of their bytes: CMake's plain file(READ) would
# drop carriage returns.
function(read_bytes path out_var)
    file(READ "${path}" bytes HEX)
    set(${out_var} "${bytes}" PARENT_SCOPE)
endfunction()

function(expected_transcript out_var)
    read_bytes("${TRANSCRIPT}" expected)
    if(LINE_ENDS STREQUAL "CRLF")
        # Byte by byte, so that no "0a" is matched across two bytes.
        string(REGEX REPLACE "(..)" "\\1;" bytes "${expected}")
        list(TRANSFORM bytes REPLACE "^0a$" "0d0a")
        list(JOIN bytes "" expected)
    elseif(NOT LINE_ENDS STREQUAL "LF")
        fail("LINE_ENDS must be LF or CRLF, not '${LINE_ENDS}'")
    endif()
    set(${out_var} "${expected}" PARENT_SCOPE)
endfunction()

# Where two byte strings first differ: the byte and line number, and the bytes from there on.
function(describe_difference expected actual out_var)
    string(LENGTH "${expected}" expected_length)
    string(LENGTH "${actual}" actual_length)
    set(at 0)
    set(line 1)
    while(at LESS expected_length AND at LESS actual_length)
        string(SUBSTRING "${expected}" ${at} 2 e)
        string(SUBSTRING "${actual}" ${at} 2 a)
        if(NOT e STREQUAL a)
            break()
        endif()
        if(e STREQUAL "0a")
            math(EXPR line "${line} + 1")
        endif()
        math(EXPR at "${at} + 2")
    endwhile()
    math(EXPR byte "${at} / 2")
    math(EXPR expected_size "${expected_length} / 2")
    math(EXPR actual_size "${actual_length} / 2")
    string(SUBSTRING "${expected}" ${at} 32 expected_part)
    string(SUBSTRING "${actual}" ${at} 32 actual_part)
    string(CONCAT difference
        "first difference at byte ${byte}, line ${line} (${expected_size} bytes expected, "
        "${actual_size} printed). From there, in hexadecimal:\n"
        "  expected ${expected_part}\n"
        "  printed  ${actual_part}")
    set(${out_var} "${difference}" PARENT_SCOPE)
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
read_bytes("${output}" actual)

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
