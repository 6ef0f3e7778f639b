#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "PizzaLines.h"

// The demo program run as a user runs it, as a separate process.
namespace {

using namespace std::chrono_literals;
using Input = ChildProcess::Input;
using Output = ChildProcess::Output;

constexpr auto kLimit = 20s;
constexpr std::string_view kPrompt = "Press enter to end this demonstation...";

std::vector<std::string> demoCommand(const std::vector<std::string>& arguments = {}) {
    std::vector<std::string> command{PIZZA_DEMO_PATH};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

// The whole transcript, composed from the story: three visits of four orders each, then the
// closing texts and the prompt, with no newline after it.
std::string expectedTranscript() {
    struct Visit {
        std::string_view openingLine;
        std::string_view region;
    };
    const Visit visits[] = {
        {"Tobrin walks into a New York Pizza Shop to order some pizzas.\n", "New York"},
        {"Quenlia walks into a Chicago Pizza Shop to order some pizzas.\n", "Chicago"},
        {"Fidoro walks into a California Pizza Shop to order some pizzas.\n", "California"},
    };
    std::string transcript;
    for (const Visit& visit : visits) {
        transcript += visit.openingLine;
        for (const std::string_view kind : {"cheese", "clam", "pepperoni", "veggie"}) {
            transcript.append("   I'd like a ").append(kind).append(" pizza\n");
            transcript += orderLines(visit.region, kind);
        }
        transcript += "\n\n";
    }
    transcript += "\n\nIts pizza party time....... \n";
    transcript += "\n\n";
    transcript += kPrompt;
    return transcript;
}

// The newline-terminated lines of `text`, then what follows the last newline.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

struct Finished {
    int exitStatus;
    std::string output;
};

Finished runToTheEnd(Input input, const std::vector<std::string>& arguments = {}) {
    ChildProcess demo(demoCommand(arguments), input, Output::File);
    const int status = demo.waitForExit(kLimit);
    return {status, demo.outputFile()};
}

TEST(DemoProgram, PrintsTheWholeTranscriptAndEndsAtOnceAtEndOfInput) {
    const Finished run = runToTheEnd(Input::Empty);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, expectedTranscript());
}

// Landmarks of the transcript, written out literally so that they do not depend on how
// expectedTranscript composes it. Line numbers count from 1.
TEST(DemoProgram, TranscriptHas74LinesThenThePrompt) {
    const Finished run = runToTheEnd(Input::Empty);
    const std::vector<std::string> lines = linesOf(run.output);
    ASSERT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 74);
    ASSERT_EQ(lines.size(), 75U);
    const auto line = [&lines](std::size_t number) { return lines.at(number - 1); };

    EXPECT_EQ(line(1), "Tobrin walks into a New York Pizza Shop to order some pizzas.");
    EXPECT_EQ(line(2), "   I'd like a cheese pizza");
    EXPECT_EQ(line(5), "\tCuting the New York cheese pizza.");
    EXPECT_EQ(line(7), "   I'd like a clam pizza");
    EXPECT_EQ(line(21), "\tBoxing the New York veggie pizza.");
    EXPECT_EQ(line(22), "");
    EXPECT_EQ(line(23), "");
    EXPECT_EQ(line(24), "Quenlia walks into a Chicago Pizza Shop to order some pizzas.");
    EXPECT_EQ(line(30), "   I'd like a clam pizza");
    EXPECT_EQ(line(33), "\tCuting the Chicago clam pizza.");
    EXPECT_EQ(line(47), "Fidoro walks into a California Pizza Shop to order some pizzas.");
    EXPECT_EQ(line(69), "");
    EXPECT_EQ(line(70), "");
    EXPECT_EQ(line(71), "");
    EXPECT_EQ(line(72), "Its pizza party time....... ");
    EXPECT_EQ(line(73), "");
    EXPECT_EQ(line(74), "");
    EXPECT_EQ(line(75), kPrompt) << "the prompt follows the last newline, with none after it";
}

TEST(DemoProgram, IgnoresItsArguments) {
    const Finished run = runToTheEnd(Input::Empty, {"--help", "-v", "two words", ""});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, expectedTranscript());
}

TEST(DemoProgram, EndsWithStatusZeroWhenStandardInputIsClosed) {
    const Finished run = runToTheEnd(Input::Closed);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, expectedTranscript());
}

struct FailingOutput {
    const char* name;
    Output output;
};

void PrintTo(const FailingOutput& failing, std::ostream* out) {
    *out << failing.name;
}

class OutputThatFails : public ::testing::TestWithParam<FailingOutput> {};

TEST_P(OutputThatFails, IsIgnoredAndTheStatusStaysZero) {
    ChildProcess demo(demoCommand(), Input::Empty, GetParam().output);
    EXPECT_EQ(demo.waitForExit(kLimit), 0);
}

INSTANTIATE_TEST_SUITE_P(DemoProgram, OutputThatFails,
                         ::testing::Values(FailingOutput{"FullDevice", Output::FullDevice},
                                           FailingOutput{"Closed", Output::Closed}),
                         [](const auto& test) { return std::string(test.param.name); });

// The prompt reaches a pipe before the wait, and the program waits for input before it ends.
TEST(DemoProgram, ShowsThePromptThenWaitsForALineOfInput) {
    ChildProcess demo(demoCommand(), Input::Pipe, Output::Pipe);
    const std::string transcript = expectedTranscript();

    EXPECT_EQ(demo.readOutput(transcript.size(), kLimit), transcript);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(demo.isRunning()) << "the program must wait for Enter";

    demo.writeInputAndClose("done, thanks\n");
    EXPECT_EQ(demo.waitForExit(kLimit), 0);
    EXPECT_EQ(demo.readOutput(1, kLimit), "") << "nothing follows the prompt";
}

// Each step line is flushed as it ends, carrying the script's text before it, and the closing
// texts go out with the prompt: 48 step lines and one more write, when output is a file.
TEST(DemoProgram, WritesOncePerStepLineAndOnceForTheClosingTexts) {
    const std::string strace = PIZZA_STRACE_PATH;
    if (strace.empty()) {
        GTEST_SKIP() << "strace is not installed";
    }
    const std::string log = ::testing::TempDir() + "pizza-demo-writes.log";
    std::vector<std::string> command{strace, "-qq", "-e", "trace=write", "-o", log,
                                     // LeakSanitizer cannot run under a tracer.
                                     "-E", "ASAN_OPTIONS=detect_leaks=0"};
    const std::vector<std::string> demo = demoCommand();
    command.insert(command.end(), demo.begin(), demo.end());

    ChildProcess traced(command, Input::Empty, Output::File);
    const int status = traced.waitForExit(kLimit);
    std::ifstream trace(log);
    std::vector<std::string> writes;
    for (std::string call; std::getline(trace, call);) {
        if (call.rfind("write(1,", 0) == 0) {
            writes.push_back(call);
        }
    }
    if (status != 0 && writes.empty()) {
        GTEST_SKIP() << "strace cannot trace here (status " << status << ")";
    }

    EXPECT_EQ(status, 0);
    EXPECT_EQ(traced.outputFile(), expectedTranscript());
    EXPECT_EQ(writes.size(), 49U);
}

}  // namespace
