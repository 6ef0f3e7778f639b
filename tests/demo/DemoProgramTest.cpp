#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "FileContents.h"
#include "TemporaryFile.h"

// The demo program run as a user runs it, as a separate process, in the ways that need POSIX
// process calls, devices or tools. The checks that need only CMake are in CheckTranscript.cmake.
namespace {

using namespace std::chrono_literals;
using Input = ChildProcess::Input;
using Output = ChildProcess::Output;

constexpr auto kLimit = 20s;
constexpr std::string_view kPrompt = "Press enter to end this demonstation...";
constexpr std::string_view kCouldNotWrite =
    "pizza-demo: the transcript could not be written to standard output";

std::vector<std::string> demoCommand() {
    return {PIZZA_DEMO_PATH};
}

// The demo run under a tool such as strace or valgrind: the tool's command line, then the demo.
std::vector<std::string> demoCommandUnder(std::vector<std::string> tool) {
    tool.emplace_back(PIZZA_DEMO_PATH);
    return tool;
}

// What the demo prints, byte for byte, as transcript.txt holds it.
const std::string& expectedTranscript() {
    static const std::string transcript = contentsOf(PIZZA_TRANSCRIPT_PATH);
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
    std::string errors;
};

Finished runToTheEnd(Input input) {
    ChildProcess demo(demoCommand(), input, Output::File);
    const int status = demo.waitForExit(kLimit);
    return {status, demo.outputFile(), demo.errorOutput()};
}

// Landmarks of the transcript, written out literally so that a mistake in transcript.txt does
// not hide one in the program. Line numbers count from 1; line 75 is the prompt, which follows
// the last newline.
TEST(DemoProgram, TranscriptHas74LinesThenThePrompt) {
    struct Landmark {
        std::size_t number;
        std::string_view text;
    };
    constexpr std::array<Landmark, 20> kLandmarks{{
        {1, "Tobrin walks into a New York Pizza Shop to order some pizzas."},
        {2, "   I'd like a cheese pizza"},
        {5, "\tCuting the New York cheese pizza."},
        {7, "   I'd like a clam pizza"},
        {21, "\tBoxing the New York veggie pizza."},
        {22, ""},
        {23, ""},
        {24, "Quenlia walks into a Chicago Pizza Shop to order some pizzas."},
        {30, "   I'd like a clam pizza"},
        {33, "\tCuting the Chicago clam pizza."},
        {47, "Fidoro walks into a California Pizza Shop to order some pizzas."},
        {67, "\tBoxing the California veggie pizza."},
        {68, ""},
        {69, ""},
        {70, ""},
        {71, ""},
        {72, "Its pizza party time....... "},
        {73, ""},
        {74, ""},
        {75, kPrompt},
    }};
    const Finished run = runToTheEnd(Input::Empty);
    const std::vector<std::string> lines = linesOf(run.output);

    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 74);
    ASSERT_EQ(lines.size(), 75U);
    for (const Landmark& landmark : kLandmarks) {
        EXPECT_EQ(lines.at(landmark.number - 1), landmark.text) << "line " << landmark.number;
    }
    EXPECT_EQ(run.output, expectedTranscript()) << "transcript.txt must be what the demo prints";
}

TEST(DemoProgram, EndsWithStatusZeroWhenStandardInputIsClosed) {
    const Finished run = runToTheEnd(Input::Closed);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, expectedTranscript());
    EXPECT_EQ(run.errors, "");
}

// A transcript that could not be written is not passed off as success: the story still runs to
// its end, then one line on standard error says why and the status is 1.
struct FailingOutput {
    const char* name;
    Output output;
    int errorNumber;     // the reason that the line gives
    const char* device;  // that the case needs, if any
};

void PrintTo(const FailingOutput& failing, std::ostream* out) {
    *out << failing.name;
}

class OutputThatFails : public ::testing::TestWithParam<FailingOutput> {};

TEST_P(OutputThatFails, IsReportedOnStandardErrorWithStatusOne) {
    const FailingOutput& failing = GetParam();
    if (failing.device != nullptr && !std::filesystem::exists(failing.device)) {
        GTEST_SKIP() << failing.device << " does not exist here";
    }
    ChildProcess demo(demoCommand(), Input::Empty, failing.output);

    EXPECT_EQ(demo.waitForExit(kLimit), 1);
    const std::string reason = std::generic_category().message(failing.errorNumber);
    EXPECT_EQ(demo.errorOutput(), std::string(kCouldNotWrite) + ": " + reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(DemoProgram, OutputThatFails,
                         ::testing::Values(FailingOutput{"FullDevice", Output::FullDevice, ENOSPC,
                                                         "/dev/full"},
                                           FailingOutput{"Closed", Output::Closed, EBADF, nullptr}),
                         [](const auto& test) { return std::string(test.param.name); });

// A reader that has gone ends the demo as it ends any program by default: with SIGPIPE.
TEST(DemoProgram, EndsBySigpipeWhenItsReaderHasGone) {
    ChildProcess demo(demoCommand(), Input::Empty, Output::BrokenPipe);
    EXPECT_EQ(demo.waitForExit(kLimit), ChildProcess::kSignalStatusBase + SIGPIPE);
    EXPECT_EQ(demo.errorOutput(), "");
}

// The prompt reaches a pipe before the wait, and the program waits for input before it ends.
TEST(DemoProgram, ShowsThePromptThenWaitsForALineOfInput) {
    ChildProcess demo(demoCommand(), Input::Pipe, Output::Pipe);
    const std::string& transcript = expectedTranscript();

    EXPECT_EQ(demo.readOutput(transcript.size(), kLimit), transcript);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(demo.isRunning()) << "the program must wait for Enter";

    demo.writeInputAndClose("done, thanks\n");
    EXPECT_EQ(demo.waitForExit(kLimit), 0);
    EXPECT_EQ(demo.readOutput(1, kLimit), "") << "nothing follows the prompt";
    EXPECT_EQ(demo.errorOutput(), "");
}

// Each step line is flushed as it ends, carrying the script's text before it, and the closing
// texts go out with the prompt: 48 step lines and one more write, when output is a file.
TEST(DemoProgram, WritesOncePerStepLineAndOnceForTheClosingTexts) {
    const std::string strace = PIZZA_STRACE_PATH;
    if (strace.empty()) {
        GTEST_SKIP() << "strace is not installed";
    }
    const TemporaryFile log;
    // LeakSanitizer cannot run under a tracer, so a sanitized demo runs without it here.
    ChildProcess traced(demoCommandUnder({strace, "-qq", "-e", "trace=write", "-o", log.path(),
                                          "-E", "ASAN_OPTIONS=detect_leaks=0"}),
                        Input::Empty, Output::File);
    const int status = traced.waitForExit(kLimit);
    std::vector<std::string> writes;
    std::istringstream trace(log.contents());
    for (std::string call; std::getline(trace, call);) {
        if (call.rfind("write(1,", 0) == 0) {
            writes.push_back(call);
        }
    }
    if (status != 0 && writes.empty()) {
        GTEST_SKIP() << "strace cannot trace here (status " << status
                     << "): " << traced.errorOutput();
    }

    EXPECT_EQ(status, 0);
    EXPECT_EQ(traced.outputFile(), expectedTranscript());
    EXPECT_EQ(writes.size(), 49U);
}

// Memcheck follows the demo to its end: any invalid access or use of an uninitialised value, and
// any heap block still allocated at exit, reachable or not, makes valgrind exit with status 99.
TEST(DemoProgram, RunsCleanUnderMemcheck) {
    const std::string valgrind = PIZZA_VALGRIND_PATH;
    if (valgrind.empty()) {
        GTEST_SKIP() << "valgrind is not installed, or this build is sanitized";
    }
    ChildProcess memcheck(demoCommandUnder({valgrind, "--quiet", "--error-exitcode=99",
                                            "--leak-check=full", "--show-leak-kinds=all",
                                            "--errors-for-leak-kinds=all", "--track-origins=yes"}),
                          Input::Empty, Output::File);

    EXPECT_EQ(memcheck.waitForExit(kLimit), 0) << memcheck.errorOutput();
    EXPECT_EQ(memcheck.outputFile(), expectedTranscript());
}

}  // namespace
