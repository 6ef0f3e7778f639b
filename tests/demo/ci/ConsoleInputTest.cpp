#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>

#include "tests/demo/ChildProcess.h"
#include "tests/demo/Programs.h"
#include "tests/demo/TextLines.h"
#include "tests/demo/TranscriptShape.h"

// At a console, input comes by the line: typing does not end the wait, and Enter ends it, with
// status 0, whatever the line holds. This is the terminal's line input, which the system gives
// the programs; that the first character to come ends their wait is checked in the README's
// loop, by Program.ShowsThePromptThenWaitsUntilOneCharacterComes.

namespace {

using namespace std::chrono_literals;

constexpr auto kLimit = 20s;
// How long a program is watched, once a line has been typed, to see that it still waits.
constexpr auto kStillWaiting = 100ms;

struct TypedLine {
    const char* name;
    const char* text;  // typed before Enter
};

void PrintTo(const TypedLine& typed, std::ostream* out) {
    *out << typed.name;
}

class LineTypedAtAConsole
    : public ::testing::TestWithParam<std::tuple<ProgramUnderTest, TypedLine>> {};

bool endsWithThePrompt(const std::string& text) {
    return text.size() >= kPrompt.size() &&
           text.compare(text.size() - kPrompt.size(), kPrompt.size(), kPrompt) == 0;
}

TEST_P(LineTypedAtAConsole, EndsTheWaitWhenEnterIsPressed) {
    const auto& [program, typed] = GetParam();
    if (!std::filesystem::exists("/dev/ptmx")) {
        GTEST_SKIP() << "no pseudo-terminals here (/dev/ptmx)";
    }
    ChildProcess run({program.path}, ChildProcess::Input::Terminal, ChildProcess::Output::Pipe);
    const std::string shown = run.readOutputUntil(endsWithThePrompt, kLimit).text;
    ASSERT_TRUE(endsWithThePrompt(shown))
        << "the prompt " << escapedInQuotes(kPrompt) << " must show before the wait";

    run.writeInput(typed.text);
    std::this_thread::sleep_for(kStillWaiting);
    ASSERT_TRUE(run.isRunning()) << "typing without Enter must not end the wait";

    run.writeInput("\r");  // what the Enter key sends
    EXPECT_EQ(run.waitForExit(kLimit), 0) << "-1: the program still ran when the time was up";
    EXPECT_EQ(run.errorOutput(), "");
}

std::string nameOf(const ::testing::TestParamInfo<std::tuple<ProgramUnderTest, TypedLine>>& test) {
    const auto& [program, typed] = test.param;
    return std::string(program.testName) + "_" + typed.name;
}

INSTANTIATE_TEST_SUITE_P(, LineTypedAtAConsole,
                         ::testing::Combine(::testing::ValuesIn(kPrograms),
                                            ::testing::Values(TypedLine{"EnterAlone", ""},
                                                              TypedLine{"Words", "no thanks"})),
                         nameOf);

}  // namespace
