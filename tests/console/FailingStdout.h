#ifndef TESTS_CONSOLE_FAILING_STDOUT_H
#define TESTS_CONSOLE_FAILING_STDOUT_H

#include <cstdint>
#include <ios>
#include <streambuf>
#include <string>

// Which of the ways in which a buffer takes text fails.
enum class Fault : std::uint8_t {
    None,
    Character,     // every character handed over alone (sputc)
    Write,         // every run of characters (sputn), none of it taken
    PartialWrite,  // every run of characters, of which only the first half is taken
    Flush,         // every flush (pubsync)
};

// Stands in for the buffer of std::cout while it lives, as a terminal or a file would: it keeps
// what it takes, and fails in the way that the test names, setting errno to the reason given (a
// reason of 0 leaves errno as it is). On destruction, std::cout has its buffer and state back.
class FailingStdout final : private std::streambuf {
public:
    explicit FailingStdout(Fault fault, int reason = 0);
    ~FailingStdout() override;

    FailingStdout(const FailingStdout&) = delete;
    FailingStdout& operator=(const FailingStdout&) = delete;
    FailingStdout(FailingStdout&&) = delete;
    FailingStdout& operator=(FailingStdout&&) = delete;

    // The reason of every later failure.
    void failFor(int reason);

    // Every character taken, and how many flushes succeeded.
    [[nodiscard]] std::string taken() const;
    [[nodiscard]] int flushes() const;

private:
    int_type overflow(int_type character) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

    // True, with errno set, where the fault is this one.
    [[nodiscard]] bool failsAt(Fault where) const;

    std::ios_base::iostate replacedState_;  // read first: giving std::cout a buffer clears it
    std::streambuf* replaced_;
    Fault fault_;
    int reason_;
    std::string taken_;
    int flushes_ = 0;
};

#endif  // TESTS_CONSOLE_FAILING_STDOUT_H
