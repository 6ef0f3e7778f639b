/*
 * Recorders swap std::cout's buffer and put back the one they found, so nested ones must be
 * destroyed in reverse order.
 */
#include "tests/support/StdoutRecorder.h"

#include <cstddef>
#include <iostream>
#include <string>

StdoutRecorder::StdoutRecorder() : replaced_(std::cout.rdbuf(this)) {}

StdoutRecorder::~StdoutRecorder() {
    std::cout.rdbuf(replaced_);
}

std::string StdoutRecorder::written() const {
    return str();
}

std::string StdoutRecorder::flushed() const {
    // Writing "ab", flushing, then writing "c" yields "ab".
    return str().substr(0, flushedSize_);
}

std::size_t StdoutRecorder::flushCount() const {
    return flushCount_;
}

// Flushing std::cout lands here; returning -1 would set its badbit.
int StdoutRecorder::sync() {
    flushedSize_ = str().size();
    ++flushCount_;
    return 0;
}
