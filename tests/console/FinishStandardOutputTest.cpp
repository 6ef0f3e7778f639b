#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>

#include "console/FinishStandardOutput.h"

// The end of each program: std::cout flushed, then its state read, over a stand-in for its buffer.
namespace {

// The line that finishStandardOutput writes, and its reason where it gives one.
std::string reportLine(const std::string& reason = "") {
    std::string line = "pizza-test: the transcript could not be written to standard output";
    if (!reason.empty()) {
        line += ": " + reason;
    }
    return line + "\n";
}

// A buffer whose flush fails, with errno set to the reason given (0 for none), or succeeds.
class FlushedBuffer final : public std::stringbuf {
public:
    static constexpr int kSucceeds = -1;
    explicit FlushedBuffer(int reason) : reason_(reason) {}

protected:
    int sync() override {
        if (reason_ == kSucceeds) {
            return 0;
        }
        errno = reason_;
        return -1;
    }

private:
    int reason_;
};

// What finishStandardOutput returns and writes on standard error, with std::cout over the buffer
// in the state given; std::cout and std::cerr are given back as they were.
struct Finish {
    int status;
    std::string errors;
};

Finish finishOver(FlushedBuffer& buffer, std::ios_base::iostate state) {
    std::stringbuf errors;
    std::streambuf* const out = std::cout.rdbuf(&buffer);
    std::streambuf* const err = std::cerr.rdbuf(&errors);
    std::cout.setstate(state);
    const int status = finishStandardOutput("pizza-test");
    std::cout.clear();
    std::cout.rdbuf(out);
    std::cerr.rdbuf(err);
    return {status, errors.str()};
}

TEST(FinishStandardOutput, EndsWithSuccessAndWritesNothingWhenTheOutputWasWritten) {
    FlushedBuffer buffer(FlushedBuffer::kSucceeds);
    errno = EIO;  // left by an earlier call that succeeded: no failure of the output's
    const Finish finish = finishOver(buffer, std::ios_base::goodbit);
    EXPECT_EQ(finish.status, EXIT_SUCCESS);
    EXPECT_EQ(finish.errors, "");
}

TEST(FinishStandardOutput, GivesTheReasonOfTheLastFlushWhereItFailed) {
    FlushedBuffer buffer(ENOSPC);
    const Finish finish = finishOver(buffer, std::ios_base::goodbit);
    EXPECT_EQ(finish.status, EXIT_FAILURE);
    EXPECT_EQ(finish.errors, reportLine(std::generic_category().message(ENOSPC)));
}

// errno is cleared before the flush: a reason that an earlier call left is not the flush's own.
TEST(FinishStandardOutput, GivesNoReasonWhereTheFailedFlushGaveNone) {
    FlushedBuffer buffer(0);
    errno = EBADF;
    const Finish finish = finishOver(buffer, std::ios_base::goodbit);
    EXPECT_EQ(finish.status, EXIT_FAILURE);
    EXPECT_EQ(finish.errors, reportLine());
}

// A write that failed earlier left std::cout failed: however well the last flush goes, if it is
// tried at all, the transcript is not whole.
TEST(FinishStandardOutput, ReportsAnEarlierFailureEvenWhenTheLastFlushSucceeds) {
    FlushedBuffer buffer(FlushedBuffer::kSucceeds);
    errno = EIO;
    const Finish finish = finishOver(buffer, std::ios_base::badbit);
    EXPECT_EQ(finish.status, EXIT_FAILURE);
    EXPECT_EQ(finish.errors, reportLine());
}

}  // namespace
