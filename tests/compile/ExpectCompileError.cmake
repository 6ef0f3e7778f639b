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
# source lines, where any word can turn up. A match must start in an error's message, but may go
# on into the notes that the compiler prints for that error, each joined to it by " <note> ": so
# a reason can say where the deleted function that the error speaks of is declared, where the
# message itself names no class. The source and build folders are taken out of the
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

# While the lines of a log are items of a list, these characters stand for ";", "[" and "]",
# which would split or join the items.
string(ASCII 31 semicolon)
string(ASCII 28 open_bracket)
string(ASCII 29 close_bracket)

function(as_printed text out_var)
    string(REPLACE "${semicolon}" ";" text "${text}")
    string(REPLACE "${open_bracket}" "[" text "${text}")
    string(REPLACE "${close_bracket}" "]" text "${text}")
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# The start of a diagnostic line: "file:line:column: " (GCC, Clang) or "file(line): " (MSVC).
set(diagnostic_start "^[^ \t].*(:[0-9]+(:[0-9]+)?|\\([0-9]+(,[0-9]+)?\\) ?): ")

# The errors of a build log, one list item each: the error line, then the note lines that follow
# it before the next error, each after " <note> ". Colours, carriage returns, the project file
# that MSBuild appends and the source and build folders are taken out.
function(errors_of log out_var)
    string(ASCII 27 escape)
    string(REGEX REPLACE "${escape}\\[[0-9;]*[mK]" "" log "${log}")
    string(REPLACE "\r" "" log "${log}")
    string(REPLACE ";" "${semicolon}" log "${log}")
    string(REPLACE "[" "${open_bracket}" log "${log}")
    string(REPLACE "]" "${close_bracket}" log "${log}")
    string(REPLACE "\n" ";" log_lines "${log}")
    set(errors "")
    set(error "")
    foreach(line IN LISTS log_lines)
        string(REGEX REPLACE " ${open_bracket}[^${close_bracket}]*\\.vcxproj${close_bracket}$" ""
               line "${line}")
        string(STRIP "${line}" line)
        if(line MATCHES "${diagnostic_start}(fatal )?error( C[0-9]+)?: ")
            if(NOT error STREQUAL "")
                list(APPEND errors "${error}")
            endif()
            take_out_folders("${line}" error)
        elseif(NOT error STREQUAL "" AND line MATCHES "${diagnostic_start}note: ")
            take_out_folders("${line}" note)
            string(APPEND error " <note> ${note}")
        endif()
    endforeach()
    if(NOT error STREQUAL "")
        list(APPEND errors "${error}")
    endif()
    set(${out_var} "${errors}" PARENT_SCOPE)
endfunction()

# An error from the word "error" on, its MSVC number and its notes included, as printed; and
# how many of its characters are the message, before the notes.
function(error_text error out_var length_var)
    as_printed("${error}" error)
    string(REGEX MATCH "(fatal )?error( C[0-9]+)?: .*$" text "${error}")
    string(FIND "${text}" " <note> " notes_at)
    if(notes_at EQUAL -1)
        string(LENGTH "${text}" notes_at)
    endif()
    set(${out_var} "${text}" PARENT_SCOPE)
    set(${length_var} ${notes_at} PARENT_SCOPE)
endfunction()

# Whether REASON matches the error, starting in its message.
function(matches_reason error out_var)
    error_text("${error}" text message_length)
    set(${out_var} FALSE PARENT_SCOPE)
    string(REGEX MATCH "${REASON}" found "${text}")
    if(found STREQUAL "")
        return()
    endif()
    string(FIND "${text}" "${found}" found_at)
    if(found_at LESS message_length)
        set(${out_var} TRUE PARENT_SCOPE)
    endif()
endfunction()

function(indented errors out_var)
    set(lines "")
    foreach(error IN LISTS errors)
        as_printed("${error}" error)
        string(REPLACE " <note> " "\n    " error "${error}")
        list(APPEND lines "  ${error}")
    endforeach()
    list(JOIN lines "\n" text)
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

errors_of("${output}" errors)
if(NOT errors)
    fail("${TARGET} did not compile, but the compiler printed no error line. The build "
         "printed:\n${output}")
endif()
foreach(error IN LISTS errors)
    matches_reason("${error}" matched)
    if(matched)
        error_text("${error}" text message_length)
        message(STATUS "${TARGET} is refused as it must be: ${text}")
        return()
    endif()
endforeach()
indented("${errors}" read)
fail("${TARGET} did not compile, but not for the reason expected (${REASON}). "
     "The compiler's errors:\n${read}")
