# cmake -DPAGE=<linked page> -DSYMBOLS=<its symbol map> -DOUTPUT=<page> -P AddFunctionNames.cmake
#
# Writes the page with the names of the program's functions in it: the symbol map that emcc wrote
# ("index:name", one a line, each name as the module's name section has it: demangled, with
# characters such as "(" written \28), in place of the word PIZZA_FUNCTION_NAMES, which the page
# holds once, inside an element of plain text. The page's script reads them from there.
cmake_minimum_required(VERSION 3.21)

file(READ ${SYMBOLS} names)
file(READ ${PAGE} page)
string(FIND "${page}" "PIZZA_FUNCTION_NAMES" first)
string(FIND "${page}" "PIZZA_FUNCTION_NAMES" last REVERSE)
if(first EQUAL -1 OR NOT first EQUAL last)
    message(FATAL_ERROR "${PAGE} must hold the word PIZZA_FUNCTION_NAMES once")
endif()
string(REPLACE "PIZZA_FUNCTION_NAMES" "${names}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
