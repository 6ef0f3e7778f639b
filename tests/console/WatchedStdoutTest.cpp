#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>

#include "console/WatchedStdout.h"
#include "tests/console/FailingStdout.h"

// Standard output watched, over a stand-in for its buffer that fails where each test says.
namespace {

constexpr std::string_view kProgram = "pizza-test";

// The report's line up to where a reason would follow.
std::string reportLine() {
    return std::string(kProgram) + ": the transcript could not be written to standard output";
}

std::string reportLineFor(int reason) {
    return reportLine() + ": " + std::generic_category().message(reason) + "\n";
}

// What exitStatus returns, and what it writes on standard error.
struct Report {
    int status;
    std::string errors;
};

Report reportOf(const WatchedStdout& watched) {
    std::stringbuf errors;
    std::streambuf* const replaced = std::cerr.rdbuf(&errors);
    const int status = watched.exitStatus(kProgram);
    std::cerr.rdbuf(replaced);
    return {status, errors.str()};
}

TEST(WatchedStdout, PassesEveryWriteAndFlushOnAndReportsNothingWhenAllSucceed) {
    const FailingStdout out(Fault::None);
    const WatchedStdout watched;

    std::cout.put('a');
    std::cout << "bc" << std::flush;
    std::cout << "d\n";

    EXPECT_EQ(out.taken(), "abcd\n");
    EXPECT_EQ(out.flushes(), 1);
    const Report report = reportOf(watched);
    EXPECT_EQ(report.status, EXIT_SUCCESS);
    EXPECT_EQ(report.errors, "");
}

TEST(WatchedStdout, GivesStdCoutItsOwnBufferBack) {
    const FailingStdout out(Fault::None);
    const std::streambuf* const own = std::cout.rdbuf();
    {
        const WatchedStdout watched;
        EXPECT_NE(std::cout.rdbuf(), own);
    }
    EXPECT_EQ(std::cout.rdbuf(), own);
}

// One way in which a write can fail, and a write of std::cout that meets it.
struct FailingWrite {
    const char* name;
    Fault fault;
    void (*write)();
};

void PrintTo(const FailingWrite& failingWrite, std::ostream* out) {
    *out << failingWrite.name;
}

class FailedWrite : public ::testing::TestWithParam<FailingWrite> {};

// A failure of any kind leaves std::cout failed, as it would be without the watcher, so that the
// rest of the transcript is skipped rather than written with a hole in it; and it is reported.
TEST_P(FailedWrite, LeavesStdCoutFailedAndIsReportedWithItsReason) {
    const FailingStdout out(GetParam().fault, ENOSPC);
    const WatchedStdout watched;

    GetParam().write();

    EXPECT_TRUE(std::cout.bad());
    const std::string takenBefore = out.taken();
    std::cout << "a later line\n";
    std::cout.put('!');
    EXPECT_EQ(out.taken(), takenBefore) << "a write after the failure reached the buffer";
    const Report report = reportOf(watched);
    EXPECT_EQ(report.status, EXIT_FAILURE);
    EXPECT_EQ(report.errors, reportLineFor(ENOSPC));
}

constexpr std::array kFailingWrites{
    FailingWrite{"Character", Fault::Character, [] { std::cout.put('x'); }},
    FailingWrite{"EndOfLine", Fault::Character, [] { std::cout << std::endl; }},
    FailingWrite{"Text", Fault::Write, [] { std::cout << "some text"; }},
    FailingWrite{"PartOfTheText", Fault::PartialWrite, [] { std::cout << "some text"; }},
    FailingWrite{"Flush", Fault::Flush, [] { std::cout.flush(); }},
};

INSTANTIATE_TEST_SUITE_P(WatchedStdout, FailedWrite, ::testing::ValuesIn(kFailingWrites),
                         [](const auto& test) { return std::string(test.param.name); });

// Where errno gives no reason, the line gives none: neither "Success" nor the reason of an earlier
// call that set errno and succeeded (as isatty does on a file).
struct ErrnoBefore {
    const char* name;
    int value;
};

void PrintTo(const ErrnoBefore& errnoBefore, std::ostream* out) {
    *out << errnoBefore.name;
}

constexpr std::array kErrnoBefore{
    ErrnoBefore{"Cleared", 0},
    ErrnoBefore{"LeftByAnEarlierCall", ENOTTY},
};

class FailureWithoutReason
    : public ::testing::TestWithParam<std::tuple<FailingWrite, ErrnoBefore>> {};

TEST_P(FailureWithoutReason, IsReportedWithoutOne) {
    const auto& [failingWrite, errnoBefore] = GetParam();
    const FailingStdout out(failingWrite.fault);
    const WatchedStdout watched;

    errno = errnoBefore.value;
    failingWrite.write();

    const Report report = reportOf(watched);
    EXPECT_EQ(report.status, EXIT_FAILURE);
    EXPECT_EQ(report.errors, reportLine() + "\n");
}

INSTANTIATE_TEST_SUITE_P(WatchedStdout, FailureWithoutReason,
                         ::testing::Combine(::testing::ValuesIn(kFailingWrites),
                                            ::testing::ValuesIn(kErrnoBefore)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_" +
                                    std::get<1>(test.param).name;
                         });

// The reason is the first failure's: neither a later failure's nor errno as a later call left it.
TEST(WatchedStdout, ReportsTheReasonOfTheFirstFailure) {
    FailingStdout out(Fault::Write, ENOSPC);
    const WatchedStdout watched;

    std::cout << "first";
    std::cout.clear();
    out.failFor(EPIPE);
    std::cout << "second";
    errno = EINTR;

    EXPECT_EQ(reportOf(watched).errors, reportLineFor(ENOSPC));
}

}  // namespace
