# Helpers that keep a library's classes, its CMakeLists.txt and its tests in step. Every class of
# the program lives in a source unit named after it, beside a header of the same name.
#
# pizza_require_every_source_listed(<library>)
#   Stops configure when a source unit beside the calling CMakeLists.txt is not one of the
#   library's sources, and names the file and the line to add. Left out, its class would be
#   declared but never compiled, and only the link would fail, with an "undefined reference to
#   `vtable for ...'" that points at the header. A header without a source unit of its name stops
#   configure too, for the same reason. The folder is read again at every build
#   (CONFIGURE_DEPENDS), so a new file is checked as soon as it is there.
#
# pizza_list_classes(<test target> <macro> <library> [<class left out>...])
#   Defines <macro> for the test target as the classes that the library builds, but those left
#   out (its abstract base): one string literal for each, its source unit named from the
#   project's root without ".cpp", as "shops/ChicagoPizzaShop". A test requires each of them to
#   be in its table, and names a class's files from it. An edit of the library's CMakeLists.txt
#   configures again, and so lists its classes again.

include_guard(GLOBAL)
include(GlobEscape)

function(pizza_require_every_source_listed library)
    pizza_escape_for_glob("${CMAKE_CURRENT_SOURCE_DIR}" escaped_folder)
    file(GLOB units CONFIGURE_DEPENDS "${escaped_folder}/*.cpp")
    get_target_property(sources ${library} SOURCES)
    set(listed "")
    foreach(source IN LISTS sources)
        get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        list(APPEND listed "${source}")
    endforeach()
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    set(missing "")
    foreach(unit IN LISTS units)
        get_filename_component(name "${unit}" NAME)
        if(NOT unit IN_LIST listed)
            string(APPEND missing "${folder}/${name} is not built: add the line\n"
                                  "      ${name}\n"
                                  "to add_library(${library} ...) in ${folder}/CMakeLists.txt.\n")
        endif()
    endforeach()
    file(GLOB headers CONFIGURE_DEPENDS "${escaped_folder}/*.h")
    foreach(header IN LISTS headers)
        get_filename_component(class "${header}" NAME_WE)
        if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${class}.cpp")
            string(APPEND missing "${folder}/${class}.h has no source: add "
                                  "${folder}/${class}.cpp, and the line\n      ${class}.cpp\n"
                                  "to add_library(${library} ...) in ${folder}/CMakeLists.txt.\n")
        endif()
    endforeach()
    if(missing)
        message(FATAL_ERROR "${missing}")
    endif()
endfunction()

function(pizza_list_classes target macro library)
    get_target_property(sources ${library} SOURCES)
    get_target_property(library_dir ${library} SOURCE_DIR)
    set(units "")
    foreach(source IN LISTS sources)
        get_filename_component(class "${source}" NAME_WE)
        if(source MATCHES "[.]cpp$" AND NOT class IN_LIST ARGN)
            get_filename_component(unit "${source}" ABSOLUTE BASE_DIR "${library_dir}")
            file(RELATIVE_PATH unit "${PROJECT_SOURCE_DIR}" "${unit}")
            string(REGEX REPLACE "[.]cpp$" "" unit "${unit}")
            list(APPEND units "\"${unit}\"")
        endif()
    endforeach()
    list(JOIN units "," units)
    target_compile_definitions(${target} PRIVATE "${macro}=${units}")
endfunction()
