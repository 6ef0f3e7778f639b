/*
 * Creates a uniquely named file, holds it open and removes it by its path on destruction.
 */
#include "tests/demo/TemporaryFile.h"

#include <cstdlib>  // mkstemp
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/demo/FileContents.h"
#include "tests/demo/FileDescriptor.h"
#include "tests/demo/SystemCall.h"

TemporaryFile::TemporaryFile()
    : path_((std::filesystem::temp_directory_path() / "pizza-demo-XXXXXX").string()) {
    // mkstemp writes the chosen name over the X's in path_ itself, so path_ names the real file
    // only from here on.
    file_ = FileDescriptor(static_cast<int>(checkedResult(mkstemp(path_.data()), "mkstemp")));
    try {
        file_.keepFromChildren();
    } catch (...) {
        remove();  // the destructor does not run when the constructor throws
        throw;
    }
}

TemporaryFile::~TemporaryFile() {
    remove();
}

const std::string& TemporaryFile::path() const {
    return path_;
}

int TemporaryFile::descriptor() const {
    return file_.get();
}

std::string TemporaryFile::contents() const {
    // Opens the file anew by its path, so the offset of file_ neither matters nor moves.
    return contentsOf(path_);
}

void TemporaryFile::remove() noexcept {
    std::error_code ignored;  // nothing to report from a destructor
    std::filesystem::remove(path_, ignored);
}
