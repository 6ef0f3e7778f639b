/*
 * Forwards what std::cout writes and flushes to its former buffer and hands each failure back to
 * the stream, while the first one is kept here for exitStatus.
 */
#include "console/WatchedStdout.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <streambuf>
#include <string_view>
#include <system_error>

WatchedStdout::WatchedStdout() : watched_(std::cout.rdbuf(this)) {}

WatchedStdout::~WatchedStdout() {
    // rdbuf also clears the error state of std::cout, so from here on the stream no longer shows
    // an earlier failure.
    std::cout.rdbuf(watched_);
}

int WatchedStdout::exitStatus(std::string_view program) const {
    if (!failed_) {
        return EXIT_SUCCESS;
    }
    std::cerr << program << ": the transcript could not be written to standard output";
    if (reason_ != 0) {
        std::cerr << ": " << std::generic_category().message(reason_);
    }
    std::cerr << '\n';
    return EXIT_FAILURE;
}

WatchedStdout::int_type WatchedStdout::overflow(int_type character) {
    errno = 0;
    if (traits_type::eq_int_type(watched_->sputc(traits_type::to_char_type(character)),
                                 traits_type::eof())) {
        noteFailure();
        return traits_type::eof();
    }
    return character;
}

std::streamsize WatchedStdout::xsputn(const char* text, std::streamsize count) {
    errno = 0;
    const std::streamsize written = watched_->sputn(text, count);
    // A short write is a failure too: if 3 of 10 characters are taken, 3 is returned and std::cout
    // sees the shortfall.
    if (written != count) {
        noteFailure();
    }
    return written;
}

int WatchedStdout::sync() {
    errno = 0;
    if (watched_->pubsync() != 0) {
        noteFailure();
        return -1;
    }
    return 0;
}

void WatchedStdout::noteFailure() {
    // A later failure must not replace the first reason, even when that reason is 0.
    if (!failed_) {
        failed_ = true;
        reason_ = errno;
    }
}
