#ifndef BENCHMARKS_DISCARDED_STDOUT_H
#define BENCHMARKS_DISCARDED_STDOUT_H

#include <ios>
#include <streambuf>

// Stands in for the buffer of std::cout while it lives, and throws away everything written to
// it, so that a timed run of the pizzas' steps costs the stream's own work and nothing of a
// device. A flush (std::endl) still reaches it, and does nothing.
class DiscardedStdout final : private std::streambuf {
public:
    DiscardedStdout();
    ~DiscardedStdout() override;

    DiscardedStdout(const DiscardedStdout&) = delete;
    DiscardedStdout& operator=(const DiscardedStdout&) = delete;
    DiscardedStdout(DiscardedStdout&&) = delete;
    DiscardedStdout& operator=(DiscardedStdout&&) = delete;

private:
    int_type overflow(int_type character) override;
    std::streamsize xsputn(const char_type* text, std::streamsize count) override;

    std::streambuf* replaced_;
};

#endif  // BENCHMARKS_DISCARDED_STDOUT_H
