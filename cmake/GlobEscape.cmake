# pizza_escape_for_glob(<path> <out_var>)
#
# A folder's path as it must stand in a file(GLOB) pattern: "[", "*" and "?" are the pattern's own
# characters there, so that a project in a folder named "pizza [copy]" would find no file at all.
# Each is put in a set of its own, where it stands for itself.
include_guard(GLOBAL)

function(pizza_escape_for_glob path out_var)
    string(REPLACE "[" "[[]" path "${path}")
    string(REPLACE "*" "[*]" path "${path}")
    string(REPLACE "?" "[?]" path "${path}")
    set(${out_var} "${path}" PARENT_SCOPE)
endfunction()
