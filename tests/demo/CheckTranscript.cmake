# Runs a program with standard input empty and checks that it ends with status 0, writes nothing
# to standard error and prints the transcript byte for byte; where it does not, it names the first
# line that differs, with its whitespace made visible. It needs nothing but CMake, so it runs
# wherever the program runs, through an emulator too.
#
# cmake "-DCOMMAND=<program>;<argument>..." -DTRANSCRIPT=<file> -DWORK_DIR=<scratch folder>
#       [-DCRLF=ON] [-DINSTALL_FROM=<build tree> -DPREFIX=<scratch prefix> -DCONFIG=<configuration>]
#       ["-DSAME_AS=<program>;<argument>..." "-DSAME_AS_NAME=<what it runs>"]
#       -P CheckTranscript.cmake
#
# COMMAND is a CMake list, the emulator or a tool first if there is one; an argument holds no ";".
# With CRLF, every newline of the transcript is expected as "\r\n", as Windows writes it.
# With SAME_AS, the output expected is what that command prints, not the transcript: a check of
# something else than the story then fails for its own fault alone.
# With INSTALL_FROM, the build tree is first installed into PREFIX (emptied first), and COMMAND
# runs the installed program with no LD_LIBRARY_PATH, so that it must find what it needs from its
# prefix.

cmake_minimum_required(VERSION 3.21)

# A file's bytes as lines of hexadecimal pairs, each pair followed by a space ("49 27 0a "): every
# line ends with its newline, 0a, but the last when the file does not end with one. CMake would
# drop a carriage return from a file read as text; read this way, every byte counts.
function(lines_of file result)
    file(READ "${file}" bytes HEX)
    string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
    string(REPLACE "0a " "0a ;" lines "${bytes}")
    set(${result} "${lines}" PARENT_SCOPE)
endfunction()

# One line of lines_of as text in double quotes, with tabs, carriage returns and newlines written
# \t, \r and \n and other control characters \xNN, as the tests written with GoogleTest show them:
# a trailing space shows before the \n. "the end" where there is no line.
function(quoted line result)
    if(line STREQUAL "")
        set(${result} "the end" PARENT_SCOPE)
        return()
    endif()
    set(escapes 09 "\\t" 0a "\\n" 0d "\\r" 22 "\\\"" 5c "\\\\")
    set(text "\"")
    string(REGEX MATCHALL "[0-9a-f][0-9a-f]" bytes "${line}")
    foreach(byte IN LISTS bytes)
        list(FIND escapes ${byte} at)
        math(EXPR code "0x${byte}")
        if(at GREATER_EQUAL 0)
            math(EXPR at "${at} + 1")
            list(GET escapes ${at} character)
        elseif(code LESS 32 OR code EQUAL 127)
            set(character "\\x${byte}")
        else()
            string(ASCII ${code} character)
        endif()
        string(APPEND text "${character}")
    endforeach()
    set(${result} "${text}\"" PARENT_SCOPE)
endfunction()

# Where file `printed` first differs from file `expected`: the line's number, then both lines,
# each on an indented line of its own, which CMake prints as it is. Empty when they are the same.
function(first_difference printed expected result)
    lines_of("${printed}" printed)
    lines_of("${expected}" expected)
    if(CRLF)
        string(REPLACE "0a " "0d 0a " expected "${expected}")
    endif()
    list(LENGTH printed printed_count)
    list(LENGTH expected expected_count)
    set(at 0)
    while(TRUE)
        foreach(text printed expected)
            set(${text}_line "")
            if(at LESS ${text}_count)
                list(GET ${text} ${at} ${text}_line)
            endif()
        endforeach()
        if(NOT printed_line STREQUAL expected_line OR printed_line STREQUAL "")
            break()
        endif()
        math(EXPR at "${at} + 1")
    endwhile()
    if(printed_line STREQUAL expected_line)
        set(${result} "" PARENT_SCOPE)
        return()
    endif()
    math(EXPR number "${at} + 1")
    quoted("${expected_line}" expected_line)
    quoted("${printed_line}" printed_line)
    set(${result} "line ${number}:\n  expected ${expected_line}\n  came     ${printed_line}"
        PARENT_SCOPE)
endfunction()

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

# Runs `command` (a list), its output written to `output`: it must end with status 0 and write
# nothing to standard error.
function(run command output)
    execute_process(
        COMMAND ${command}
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
endfunction()

set(output "${WORK_DIR}/output")
run("${COMMAND}" "${output}")
set(expected "${TRANSCRIPT}")
set(expected_name "tests/demo/transcript.txt")
if(SAME_AS)
    set(expected "${WORK_DIR}/expected")
    set(expected_name "what ${SAME_AS_NAME} prints")
    run("${SAME_AS}" "${expected}")
    set(CRLF OFF)
endif()
# Compared as the lines of lines_of, every byte counts.
set(diff_option "")
if(CRLF)
    set(diff_option "--strip-trailing-cr ")
endif()
first_difference("${output}" "${expected}" difference)
if(NOT difference STREQUAL "")
    # Indented lines are not wrapped, so the lines show every space and the command can be
    # pasted whatever the paths hold.
    message(FATAL_ERROR "what the program printed is not ${expected_name} byte for byte, first at "
                        "${difference}\n"
                        "  diff ${diff_option}\"${output}\" \"${expected}\"")
endif()
