/*
 * Reads a whole file into a string through the stream's buffer and turns a failed open or read
 * into an exception.
 */
#include "tests/demo/FileContents.h"

#include <fstream>
#include <ios>
#include <sstream>
#include <string>
#include <system_error>

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                                "cannot open " + path);
    }
    std::ostringstream contents;
    // Inserting a buffer with nothing in it would only mark `contents` failed.
    if (file.peek() != std::ifstream::traits_type::eof()) {
        contents << file.rdbuf();
    }
    if (file.bad()) {
        throw std::system_error(std::make_error_code(std::errc::io_error), "cannot read " + path);
    }
    // For an empty file nothing was inserted, so this is the empty string.
    return contents.str();
}
