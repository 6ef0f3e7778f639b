/*
 * Records what std::cout writes and injects the chosen fault: as no put area is set, single
 * characters reach overflow, runs reach xsputn and flushes reach sync, and each consults failsAt
 * before taking anything.
 */
#include "tests/console/FailingStdout.h"

#include <cerrno>
#include <iostream>
#include <string>

FailingStdout::FailingStdout(Fault fault, int reason)
    : replacedState_(std::cout.rdstate()),
      replaced_(std::cout.rdbuf(this)),
      fault_(fault),
      reason_(reason) {}

FailingStdout::~FailingStdout() {
    std::cout.rdbuf(replaced_);
    // Must follow rdbuf, which resets the state to good; this sets exactly the saved bits,
    // dropping failures met meanwhile.
    std::cout.clear(replacedState_);
}

void FailingStdout::failFor(int reason) {
    reason_ = reason;
}

std::string FailingStdout::taken() const {
    return taken_;
}

int FailingStdout::flushes() const {
    return flushes_;
}

FailingStdout::int_type FailingStdout::overflow(int_type character) {
    if (failsAt(Fault::Character)) {
        return traits_type::eof();
    }
    taken_ += traits_type::to_char_type(character);
    return character;
}

std::streamsize FailingStdout::xsputn(const char* text, std::streamsize count) {
    if (failsAt(Fault::Write)) {
        return 0;
    }
    // Half rounds down: of the 9 characters in "some text" 4 are kept, and the short count makes
    // the stream set badbit.
    const std::streamsize takenCount = failsAt(Fault::PartialWrite) ? count / 2 : count;
    taken_.append(text, static_cast<std::string::size_type>(takenCount));
    return takenCount;
}

int FailingStdout::sync() {
    if (failsAt(Fault::Flush)) {
        return -1;
    }
    ++flushes_;
    return 0;
}

bool FailingStdout::failsAt(Fault where) const {
    if (fault_ != where) {
        return false;
    }
    if (reason_ != 0) {
        errno = reason_;
    }
    return true;
}
