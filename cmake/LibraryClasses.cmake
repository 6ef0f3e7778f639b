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
# pizza_write_class_list(<test target> <library> [<class left out>...])
#   Writes <Library>Library.h for the test target: the name, the type_info and the source unit of
#   every class that the library builds, but those left out (its abstract base), as the constexpr
#   array <library>_library::kClasses, and library(), which adds the folder of the source units
#   and the CMakeLists.txt that lists them. A test compares it with the classes that it has under
#   test, so that no class of the library goes untested, and finds a class there by its name. It
#   is written at configure time, which follows every edit of the library's CMakeLists.txt, and is
#   the same for every configuration. The library's source units are all in one folder.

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
        if(NOT unit IN_LIST listed)
            get_filename_component(name "${unit}" NAME)
            string(APPEND missing "${folder}/${name} is not built: add the line\n"
                                  "      ${name}\n"
                                  "to add_library(${library} ...) in ${folder}/CMakeLists.txt.\n")
        endif()
    endforeach()
    file(GLOB headers CONFIGURE_DEPENDS "${escaped_folder}/*.h")
    foreach(header IN LISTS headers)
        get_filename_component(class "${header}" NAME_WE)
        if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${class}.cpp")
            string(APPEND missing "${folder}/${class}.h has no source: add ${folder}/${class}.cpp, "
                                  "and the line\n      ${class}.cpp\nto add_library(${library} ...) "
                                  "in ${folder}/CMakeLists.txt.\n")
        endif()
    endforeach()
    if(missing)
        message(FATAL_ERROR "${missing}")
    endif()
endfunction()

function(pizza_write_class_list target library)
    get_target_property(sources ${library} SOURCES)
    get_target_property(library_dir ${library} SOURCE_DIR)
    # Source units named from the project's root, as "tests/shops/naples/NaplesPizzaShop.cpp".
    set(units "")
    foreach(source IN LISTS sources)
        get_filename_component(class "${source}" NAME_WE)
        if(source MATCHES "\\.cpp$" AND NOT source MATCHES "\\$<" AND NOT class IN_LIST ARGN)
            get_filename_component(unit "${source}" ABSOLUTE BASE_DIR "${library_dir}")
            file(RELATIVE_PATH unit "${PROJECT_SOURCE_DIR}" "${unit}")
            list(APPEND units "${unit}")
        endif()
    endforeach()
    list(SORT units)
    set(includes "")
    set(rows "")
    foreach(unit IN LISTS units)
        get_filename_component(class "${unit}" NAME_WE)
        get_filename_component(folder "${unit}" DIRECTORY)
        string(APPEND includes "#include \"${folder}/${class}.h\"\n")
        string(APPEND rows "    BuiltClass{\"${class}\", &typeid(${class}), \"${unit}\"},\n")
    endforeach()
    file(RELATIVE_PATH listed_in "${PROJECT_SOURCE_DIR}" "${library_dir}/CMakeLists.txt")
    set(left_out "")
    if(ARGN)
        list(JOIN ARGN ", " left_out)
        set(left_out " but ${left_out}")
    endif()

    string(TOUPPER ${library} LIBRARY)
    string(SUBSTRING ${library} 0 1 initial)
    string(SUBSTRING ${library} 1 -1 rest)
    string(TOUPPER ${initial} initial)
    # Included by its path from the build tree's top, as "tests/shops/ShopsLibrary.h".
    configure_file("${PROJECT_SOURCE_DIR}/cmake/LibraryClasses.h.in"
                   "${CMAKE_CURRENT_BINARY_DIR}/${initial}${rest}Library.h" @ONLY)
    target_include_directories(${target} PRIVATE "${PROJECT_BINARY_DIR}")
endfunction()
