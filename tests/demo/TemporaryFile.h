#ifndef TESTS_DEMO_TEMPORARY_FILE_H
#define TESTS_DEMO_TEMPORARY_FILE_H

#include <string>

#include "tests/demo/FileDescriptor.h"

// A new, empty file in the temporary folder, with a name that no other run has (mkstemp), open
// for reading and writing, and removed when it goes. Two test runs at once never share one, and
// a run never reads what an earlier one left.
class TemporaryFile {
public:
    TemporaryFile();
    ~TemporaryFile();

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    TemporaryFile(TemporaryFile&&) = delete;
    TemporaryFile& operator=(TemporaryFile&&) = delete;

    [[nodiscard]] const std::string& path() const;
    [[nodiscard]] int descriptor() const;
    // Everything in the file now, whoever wrote it.
    [[nodiscard]] std::string contents() const;

private:
    void remove() noexcept;

    std::string path_;
    FileDescriptor file_;
};

#endif  // TESTS_DEMO_TEMPORARY_FILE_H
