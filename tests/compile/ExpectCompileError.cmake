# Builds one target that must not compile, and passes only when the compiler refuses it with an
# error that matches REASON: a build that fails for another reason, say a typo, fails the check.
#
# cmake -DSOURCE_DIR=<source tree> -DBUILD_DIR=<build tree> -DCONFIG=<configuration>
#       -DTWIN=<target that must compile> -DTARGET=<target that must not>
#       -DREASON=<regular expression> -P ExpectCompileError.cmake
#
# The twin, the same lines as they stand, is built first: it shows that everything but the
# offending line is right, and that the tree is built as it is now, never as it was.
#
# REASON is looked for in the compiler's error lines only, and there in the message, not in the
# file name before it: the rest of the build log holds paths, command lines, notes and echoed
# source lines, where any word can turn up. The source and build folders are taken out of the
# lines too, and the build runs in the C locale, so that a translated compiler says what REASON
# expects. The forms read are those of GCC and Clang, "file:line:column: error: message", and of
# MSVC, "file(line): error C1234: message", "fatal error" included.

cmake_minimum_required(VERSION 3.21)

# Says why the check fails, as it is (a fatal error's text would be wrapped), and stops. The
# arguments are read one by one, as ${ARGN} would drop any ";" in them.
function(fail)
    set(message "")
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE ${last})
        string(APPEND message "${ARGV${i}}")
    endforeach()
    message("${message}")
    message(FATAL_ERROR "the check of ${TARGET} failed")
endfunction()

# Builds a target with the compiler's messages in English; sets <status_var> and <output_var>.
function(build target status_var output_var)
    set(ENV{LC_ALL} C)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${target}" --config "${CONFIG}"
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output
        RESULT_VARIABLE status)
    set(${status_var} "${status}" PARENT_SCOPE)
    set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# The folders as the compiler may print them, longest first, so that a build folder inside the
# source folder goes as a whole.
function(folders_to_take_out out_var)
    set(folders "")
    foreach(folder IN ITEMS "${BUILD_DIR}" "${SOURCE_DIR}")
        file(TO_NATIVE_PATH "${folder}" native)
        list(APPEND folders "${folder}" "${native}")
    endforeach()
    string(LENGTH "${BUILD_DIR}" build_length)
    string(LENGTH "${SOURCE_DIR}" source_length)
    if(source_length GREATER build_length)
        list(REVERSE folders)
    endif()
    list(REMOVE_DUPLICATES folders)
    set(${out_var} "${folders}" PARENT_SCOPE)
endfunction()

function(take_out_folders text out_var)
    folders_to_take_out(folders)
    foreach(folder IN LISTS folders)
        string(REPLACE "${folder}/" "" text "${text}")
        string(REPLACE "${folder}\\" "" text "${text}")
        string(REPLACE "${folder}" "" text "${text}")
    endforeach()
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# A ";" in a line stands for this character while the line is an item of a list.
string(ASCII 31 semicolon)

# The error lines of a build log, one list item each, without colours, carriage returns or the
# project file that MSBuild appends.
function(error_lines log out_var)
    string(ASCII 27 escape)
    string(REGEX REPLACE "${escape}\\[[0-9;]*[mK]" "" log "${log}")
    string(REPLACE "\r" "" log "${log}")
    string(REPLACE ";" "${semicolon}" log "${log}")
    string(REGEX MATCHALL "[^\n]*error[^\n]*" candidates "${log}")
    set(lines "")
    foreach(line IN LISTS candidates)
        string(REGEX REPLACE " \\[[^]]*\\.vcxproj\\]$" "" line "${line}")
        if(line MATCHES "^[ \t]*[^ \t].*:[0-9]+(:[0-9]+)?: (fatal )?error: "
           OR line MATCHES "^[ \t]*[^ \t].*\\([0-9]+(,[0-9]+)?\\) ?: (fatal )?error C[0-9]+: ")
            string(STRIP "${line}" line)
            take_out_folders("${line}" line)
            list(APPEND lines "${line}")
        endif()
    endforeach()
    set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()

# The message of an error line from the word "error" on, its MSVC number included.
function(error_message line out_var)
    string(REPLACE "${semicolon}" ";" line "${line}")
    string(REGEX MATCH "(fatal )?error( C[0-9]+)?: .*$" message "${line}")
    set(${out_var} "${message}" PARENT_SCOPE)
endfunction()

function(indented lines out_var)
    list(TRANSFORM lines PREPEND "  ")
    list(JOIN lines "\n" text)
    string(REPLACE "${semicolon}" ";" text "${text}")
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

build("${TWIN}" twin_status twin_output)
if(NOT twin_status EQUAL 0)
    fail("${TWIN}, the same lines as they stand, does not compile, so the check of ${TARGET} "
         "would say nothing:\n${twin_output}")
endif()

build("${TARGET}" status output)
if(status EQUAL 0)
    fail("${TARGET} compiled, but the compiler must refuse it:\n${output}")
endif()

error_lines("${output}" lines)
if(NOT lines)
    fail("${TARGET} did not compile, but the compiler printed no error line. The build "
         "printed:\n${output}")
endif()
foreach(line IN LISTS lines)
    error_message("${line}" message)
    if(message MATCHES "${REASON}")
        message(STATUS "${TARGET} is refused as it must be: ${message}")
        return()
    endif()
endforeach()
indented("${lines}" read)
fail("${TARGET} did not compile, but not for the reason expected (${REASON}). "
     "The compiler's errors:\n${read}")
