#ifndef TESTS_SUPPORT_STDOUT_RECORDER_H
#define TESTS_SUPPORT_STDOUT_RECORDER_H

#include <cstddef>
#include <sstream>
#include <streambuf>
#include <string>

// Stands in for the buffer of std::cout while it lives. It keeps everything written to the
// stream and remembers how much of it had been written at each flush, so that a test sees not
// only what was printed but also whether the line was flushed when its writer returned.
class StdoutRecorder final : private std::stringbuf {
public:
    StdoutRecorder();
    ~StdoutRecorder() override;

    StdoutRecorder(const StdoutRecorder&) = delete;
    StdoutRecorder& operator=(const StdoutRecorder&) = delete;
    StdoutRecorder(StdoutRecorder&&) = delete;
    StdoutRecorder& operator=(StdoutRecorder&&) = delete;

    // Everything written to std::cout since the recorder took over.
    [[nodiscard]] std::string written() const;
    // What had been written when std::cout was flushed last (empty before any flush).
    [[nodiscard]] std::string flushed() const;
    [[nodiscard]] std::size_t flushCount() const;

private:
    int sync() override;

    std::streambuf* replaced_;
    std::size_t flushedSize_ = 0;
    std::size_t flushCount_ = 0;
};

#endif  // TESTS_SUPPORT_STDOUT_RECORDER_H
