/*
 * Holds one descriptor number, with -1 for none, and closes it on destruction, on replacement by
 * move assignment or on request. A move sets the source to -1, so the source closes nothing later.
 */
#include "tests/demo/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "tests/demo/SystemCall.h"

FileDescriptor::FileDescriptor(int descriptor) : descriptor_(descriptor) {}

// A destructor cannot report a failed close; close() can, and the tests call it where it
// matters.
FileDescriptor::~FileDescriptor() {
    if (isOpen()) {
        ::close(descriptor_);
    }
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Without this test a self-move would close the descriptor and keep its stale number.
    if (this != &other) {
        if (isOpen()) {
            ::close(descriptor_);
        }
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

int FileDescriptor::get() const {
    return descriptor_;
}

bool FileDescriptor::isOpen() const {
    return descriptor_ >= 0;
}

void FileDescriptor::keepFromChildren() {
    if (descriptor_ > STDERR_FILENO) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): fcntl is variadic by definition
        checkedResult(fcntl(descriptor_, F_SETFD, FD_CLOEXEC), "fcntl");
        return;
    }
    constexpr int kAbove = STDERR_FILENO + 1;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
    const long moved = checkedResult(fcntl(descriptor_, F_DUPFD_CLOEXEC, kAbove), "fcntl");
    *this = FileDescriptor(static_cast<int>(moved));  // closes the low number
}

void FileDescriptor::close() {
    if (isOpen()) {
        // The member is -1 before the call runs, so after a failed close the destructor does not
        // try again on a number that may by then belong to another file.
        checkedResult(::close(std::exchange(descriptor_, -1)), "close");
    }
}
