# Checks that the code shown in the documents is the code in the files it is taken from.
#
# cmake -DSOURCE_DIR=<project root> -DDOCUMENTS=<document>[,<document>...]
#       [-DEXCERPTS_REQUIRED_IN=<document>[,<document>...]] -P CheckExcerpts.cmake
#
# Documents and the files they quote are named relative to SOURCE_DIR. An excerpt is a fenced
# block whose opening fence stands on the line right after a marker (both may be indented alike,
# as in an item of a list):
#
#   <!-- excerpt: shops/PizzaShop.cpp -->
#   ```cpp
#   ...
#   ```
#
# Its lines must stand in the named file as they are, one after another and in order. An elision
# line, "// ..." or "..." alone (indentation allowed), splits an excerpt into pieces: each piece
# must stand in the file as a whole, every piece after the one before it.
#
# A ```cpp block without a marker must say on its first line that it is a sketch
# ("// Sketch, not compiled"), or stand after "<!-- not an excerpt: <why> -->" (code for the
# reader to write, say), so that code shown as the program's own is always checked. Each
# document in EXCERPTS_REQUIRED_IN must hold at least one excerpt, so that dropping every marker
# does not pass. The check reports every problem it finds, each with the document and its line.

cmake_minimum_required(VERSION 3.21)

# A block, and its marker, may be indented, as in an item of a list; the block's lines are then
# compared with the file with that indentation taken off.
set(marker_pattern "^\\| *<!-- excerpt:(.*)-->$")
set(elision_pattern "^\\|[ \t]*(// )?\\.\\.\\.$")
set(sketch_pattern "^\\|// Sketch, not compiled")
set(not_excerpt_pattern "^\\| *<!-- not an excerpt: .+ -->$")
set(opening_fence_pattern "^\\|( *)(```+|~~~+)([A-Za-z0-9+#-]*)")
# The names of C++ that a fence may give.
set(cpp_pattern "^(cpp|c\\+\\+|cxx|cc|hpp|h)$")

# CMake lists are separated by ";", treat "[", "]" and "\\" specially, and lose an empty first
# element; so each line is stored with those characters replaced and with a "|" in front, and is
# turned back only for messages.
function(read_lines path out_var)
    file(READ "${path}" content)
    string(REPLACE "\\" "<backslash>" content "${content}")
    string(REPLACE ";" "<semicolon>" content "${content}")
    string(REPLACE "[" "<open-bracket>" content "${content}")
    string(REPLACE "]" "<close-bracket>" content "${content}")
    string(REPLACE "\r\n" "\n" content "${content}")
    string(REGEX REPLACE "\n$" "" content "${content}")
    string(REPLACE "\n" ";|" lines "|${content}")
    set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()

function(readable line out_var)
    string(REGEX REPLACE "^\\|" "" line "${line}")
    string(REPLACE "<semicolon>" ";" line "${line}")
    string(REPLACE "<open-bracket>" "[" line "${line}")
    string(REPLACE "<close-bracket>" "]" line "${line}")
    string(REPLACE "<backslash>" "\\" line "${line}")
    set(${out_var} "${line}" PARENT_SCOPE)
endfunction()

# Adds one problem, given in pieces, to the report in the caller's scope.
set(problems "")
function(report_problem)
    set(text "")
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE ${last})
        string(APPEND text "${ARGV${i}}")
    endforeach()
    set(problems "${problems}\n  ${text}" PARENT_SCOPE)
endfunction()

# How many lines of the piece, from its start, stand in the file at line index `at`.
function(matched_length file_lines at piece out_var)
    list(LENGTH file_lines file_count)
    set(count 0)
    foreach(line IN LISTS piece)
        math(EXPR index "${at} + ${count}")
        if(index GREATER_EQUAL file_count)
            break()
        endif()
        list(GET file_lines ${index} file_line)
        if(NOT file_line STREQUAL line)
            break()
        endif()
        math(EXPR count "${count} + 1")
    endforeach()
    set(${out_var} ${count} PARENT_SCOPE)
endfunction()

# Looks for the piece in the file from line index `from` on. Sets <prefix>_at to the index where
# it stands whole, or to -1; then <prefix>_matched is the longest run of its first lines found.
function(find_piece file_lines from piece prefix)
    list(LENGTH file_lines file_count)
    list(LENGTH piece piece_count)
    set(best 0)
    set(at ${from})
    while(at LESS file_count)
        matched_length("${file_lines}" ${at} "${piece}" count)
        if(count EQUAL piece_count)
            set(${prefix}_at ${at} PARENT_SCOPE)
            set(${prefix}_matched ${count} PARENT_SCOPE)
            return()
        endif()
        if(count GREATER best)
            set(best ${count})
        endif()
        math(EXPR at "${at} + 1")
    endwhile()
    set(${prefix}_at -1 PARENT_SCOPE)
    set(${prefix}_matched ${best} PARENT_SCOPE)
endfunction()

# Checks one excerpt: its lines and the document line of each. Reports what does not match.
function(check_excerpt document marker_line quoted lines line_numbers)
    set(path "${SOURCE_DIR}/${quoted}")
    if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
        report_problem("${document}:${marker_line}: excerpt of ${quoted}: no such file")
        set(problems "${problems}" PARENT_SCOPE)
        return()
    endif()
    read_lines("${path}" file_lines)
    # The lines up to the next elision line, or the end, make one piece.
    list(APPEND lines "|...")
    list(APPEND line_numbers 0)
    set(piece "")
    set(piece_numbers "")
    set(from 0)
    set(index 0)
    foreach(line IN LISTS lines)
        list(GET line_numbers ${index} number)
        math(EXPR index "${index} + 1")
        if(NOT line MATCHES "${elision_pattern}")
            list(APPEND piece "${line}")
            list(APPEND piece_numbers ${number})
            continue()
        endif()
        if(NOT piece_numbers)
            continue()
        endif()
        find_piece("${file_lines}" ${from} "${piece}" found)
        if(found_at EQUAL -1)
            list(GET piece ${found_matched} wrong)
            list(GET piece_numbers ${found_matched} wrong_number)
            readable("${wrong}" wrong)
            math(EXPR after "${from} + 1")
            report_problem("${document}:${marker_line}: excerpt of ${quoted}: ${document}:"
                           "${wrong_number} is not in ${quoted} where the excerpt puts it "
                           "(searched from its line ${after} on): '${wrong}'")
            set(problems "${problems}" PARENT_SCOPE)
            return()
        endif()
        list(LENGTH piece piece_count)
        math(EXPR from "${found_at} + ${piece_count}")
        set(piece "")
        set(piece_numbers "")
    endforeach()
    if(from EQUAL 0)
        report_problem("${document}:${marker_line}: excerpt of ${quoted}: shows no line of it")
    endif()
    set(problems "${problems}" PARENT_SCOPE)
endfunction()

# Goes through one document: every fenced block, the excerpts among them checked.
function(check_document document required)
    set(path "${SOURCE_DIR}/${document}")
    if(NOT EXISTS "${path}")
        report_problem("${document}: no such document")
        set(problems "${problems}" PARENT_SCOPE)
        return()
    endif()
    read_lines("${path}" lines)
    set(number 0)
    set(previous "")
    set(excerpt_count 0)
    set(in_block FALSE)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(in_block)
            # A block ends at a fence of its own length or longer, so a block may show fences.
            if(line MATCHES "^\\| *${fence}`*[ \t]*$")
                set(in_block FALSE)
                if(NOT quoted STREQUAL "")
                    check_excerpt("${document}" ${marker_line} "${quoted}" "${block}"
                                  "${block_numbers}")
                    math(EXPR excerpt_count "${excerpt_count} + 1")
                elseif(language MATCHES "${cpp_pattern}" AND NOT first_line MATCHES "${sketch_pattern}"
                       AND NOT not_excerpt)
                    report_problem("${document}:${opening_line}: a cpp block neither marked as an "
                                   "excerpt, nor starting with '// Sketch, not compiled', nor "
                                   "after '<!-- not an excerpt: <why> -->'")
                endif()
            else()
                string(REGEX REPLACE "^\\|${indent}" "|" line "${line}")
                if(NOT block_numbers)
                    set(first_line "${line}")
                endif()
                list(APPEND block "${line}")
                list(APPEND block_numbers ${number})
            endif()
        elseif(line MATCHES "${opening_fence_pattern}")
            set(indent "${CMAKE_MATCH_1}")
            set(fence "${CMAKE_MATCH_2}")
            set(language "${CMAKE_MATCH_3}")
            set(in_block TRUE)
            set(opening_line ${number})
            set(block "")
            set(block_numbers "")
            set(first_line "")
            set(quoted "")
            set(not_excerpt FALSE)
            if(previous MATCHES "${not_excerpt_pattern}")
                set(not_excerpt TRUE)
            endif()
            if(previous MATCHES "${marker_pattern}")
                string(STRIP "${CMAKE_MATCH_1}" quoted)
                math(EXPR marker_line "${number} - 1")
                if(quoted STREQUAL "")
                    report_problem("${document}:${marker_line}: an excerpt marker that names no "
                                   "file")
                    set(not_excerpt TRUE)  # reported once, as a marker without a file
                endif()
            endif()
        elseif(previous MATCHES "${marker_pattern}")
            math(EXPR marker_line "${number} - 1")
            report_problem("${document}:${marker_line}: an excerpt marker not followed by a fenced "
                           "block")
        endif()
        set(previous "${line}")
    endforeach()
    if(in_block)
        report_problem("${document}:${opening_line}: a fenced block that is never closed")
    endif()
    if(required AND excerpt_count EQUAL 0)
        report_problem("${document}: no marked excerpt, though this document must show some")
    endif()
    message(STATUS "${document}: ${excerpt_count} excerpts checked")
    set(problems "${problems}" PARENT_SCOPE)
endfunction()

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
    message(FATAL_ERROR "SOURCE_DIR is not a folder: '${SOURCE_DIR}'")
endif()
string(REPLACE "," ";" documents "${DOCUMENTS}")
list(REMOVE_ITEM documents "")
if(NOT documents)
    message(FATAL_ERROR "DOCUMENTS names no document")
endif()
string(REPLACE "," ";" required_documents "${EXCERPTS_REQUIRED_IN}")
foreach(required IN LISTS required_documents)
    if(NOT required IN_LIST documents)
        report_problem("${required}: must show excerpts, but is not among the documents checked")
    endif()
endforeach()
foreach(document IN LISTS documents)
    set(required FALSE)
    if(document IN_LIST required_documents)
        set(required TRUE)
    endif()
    check_document("${document}" ${required})
endforeach()
if(problems)
    message(FATAL_ERROR "Code excerpts that do not match their files:${problems}")
endif()
message(STATUS "every excerpt matches its file")
