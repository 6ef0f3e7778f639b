#ifndef TESTS_DEMO_FILE_CONTENTS_H
#define TESTS_DEMO_FILE_CONTENTS_H

#include <string>

// Every byte of the file at `path`, read in binary mode. Throws std::system_error when the file
// cannot be opened or read.
std::string contentsOf(const std::string& path);

#endif  // TESTS_DEMO_FILE_CONTENTS_H
