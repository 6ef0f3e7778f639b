#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "tests/demo/ChildProcess.h"
#include "tests/demo/FileContents.h"
#include "tests/demo/TemporaryFile.h"
#include "tests/demo/TextLines.h"
#include "tests/demo/TranscriptShape.h"

// The demo program run as a user runs it, as a separate process, in the ways that need POSIX
// process calls, devices or tools. The checks that need only CMake are in CheckTranscript.cmake.

namespace {

using namespace std::chrono_literals;
using Input = ChildProcess::Input;
using Output = ChildProcess::Output;

constexpr auto kLimit = 20s;
// How long a program that should be waiting for Enter is watched to see that it does not end.
constexpr auto kStillWaiting = 100ms;
// For a failure message where waitForExit must have returned a status.
constexpr std::string_view kMinusOneIsStillRunning = "-1: the demo still ran when the time was up";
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

// Passes when `actual` is `expected` byte for byte; else says where they first differ.
::testing::AssertionResult sameText(std::string_view expected, std::string_view actual) {
    const std::string difference = firstDifference(expected, actual);
    if (difference.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << difference;
}

::testing::AssertionResult isTheTranscript(std::string_view output) {
    return sameText(expectedTranscript(), output) << ", against tests/demo/transcript.txt";
}

::testing::AssertionResult isTheStartOfTheTranscript(std::size_t bytes, std::string_view output) {
    return sameText(expectedTranscript().substr(0, bytes), output)
           << ", against the first " << bytes << " bytes of tests/demo/transcript.txt";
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

// Output::Pipe: reads until the output is the whole transcript, can no longer become it, or ends.
ChildProcess::OutputRead readWhileItCanBeTheTranscript(ChildProcess& demo) {
    const std::string& transcript = expectedTranscript();
    return demo.readOutputUntil(
        [&transcript](const std::string& text) {
            return text.size() >= transcript.size() ||
                   transcript.compare(0, text.size(), text) != 0;
        },
        kLimit);
}

// Passes when what was read is the whole transcript; when it is only the start of it, also says
// why the reading stopped.
::testing::AssertionResult isTheWholeTranscript(const ChildProcess::OutputRead& read) {
    ::testing::AssertionResult same = isTheTranscript(read.text);
    if (!same && expectedTranscript().compare(0, read.text.size(), read.text) == 0) {
        same << (read.ended ? "; then the output ended"
                            : "; then nothing more came for " + std::to_string(kLimit.count()) +
                                  " s, and the demo still ran");
    }
    return same;
}

// ----- The story -----

::testing::AssertionResult hasTheShapeOfTheStory(std::string_view output) {
    const std::string departure = departureFromTheStory(output);
    if (departure.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the demo's output departs from the story at " << departure;
}

// Every visit is whole and the story closes as it should; nothing here counts the visits or the
// kinds, so a visit or a kind added to the story and to kKinds changes none of it.
TEST(DemoProgram, TellsEveryVisitWholeThenTheClosingLineAndThePrompt) {
    const Finished run = runToTheEnd(Input::Empty);

    EXPECT_TRUE(hasTheShapeOfTheStory(run.output));
    EXPECT_TRUE(isTheTranscript(run.output));
}

// The three shops of the story, in this order; a visit added to it may come between or after.
TEST(DemoProgram, VisitsTheShopsOfTheStoryInOrder) {
    constexpr std::array kOpeningLines{
        std::string_view("Tobrin walks into a New York Pizza Shop to order some pizzas."),
        std::string_view("Quenlia walks into a Chicago Pizza Shop to order some pizzas."),
        std::string_view("Fidoro walks into a California Pizza Shop to order some pizzas."),
    };
    const std::vector<std::string> openings = openingLinesOf(runToTheEnd(Input::Empty).output);
    std::ostringstream told;
    for (const std::string& opening : openings) {
        told << "\n  " << escapedInQuotes(opening);
    }
    if (openings.empty()) {
        told << " none";
    }

    auto next = openings.begin();
    for (const std::string_view opening : kOpeningLines) {
        next = std::find(next, openings.end(), opening);
        ASSERT_TRUE(next != openings.end())
            << escapedInQuotes(opening)
            << " is missing or out of order in demo/main.cpp; the visits told:" << told.str();
        ++next;
    }
}

// Written out literally, so that a mistake in composing the story or in transcript.txt does not
// hide one in the program. Only lines that no kind or region added to the story moves: the first
// order of the first visit, the end of that visit just before the second opening line, and the
// closing texts counted from the end.

std::vector<std::string> printedLines() {
    return linesOf(runToTheEnd(Input::Empty).output);
}

// Passes when `lines` from index `from` on are `expected`; else names the first that is not.
template <std::size_t count>
::testing::AssertionResult linesFrom(const std::vector<std::string>& lines, std::size_t from,
                                     const std::array<std::string_view, count>& expected) {
    for (std::size_t at = 0; at < count; ++at) {
        const std::size_t line = from + at;
        if (line >= lines.size() || lines.at(line) != expected.at(at)) {
            return ::testing::AssertionFailure()
                   << "line " << line + 1 << " of " << lines.size() << ": expected "
                   << escapedInQuotes(expected.at(at)) << ", came "
                   << (line < lines.size() ? escapedInQuotes(lines.at(line)) : "the end");
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(DemoProgram, OpensAsWrittenOut) {
    constexpr std::array kFirstLines{
        std::string_view("Tobrin walks into a New York Pizza Shop to order some pizzas."),
        std::string_view("   I'd like a cheese pizza"),
        std::string_view("\tPreparing the New York cheese pizza."),
        std::string_view("\tBaking the New York cheese pizza."),
        std::string_view("\tCuting the New York cheese pizza."),
        std::string_view("\tBoxing the New York cheese pizza."),
    };
    EXPECT_TRUE(linesFrom(printedLines(), 0, kFirstLines));
}

// Its last pizza boxed, then two empty lines, just before the second opening line.
TEST(DemoProgram, EndsTheFirstVisitJustBeforeTheSecond) {
    const std::vector<std::string> lines = printedLines();
    const auto second = std::find_if(lines.begin() + 1, lines.end(), isOpeningLine);
    const auto secondAt = static_cast<std::size_t>(second - lines.begin());
    ASSERT_TRUE(second != lines.end() && secondAt >= 3) << "no second visit after the first one";
    const std::string before = " of the first visit, before the second opening line found, line " +
                               std::to_string(secondAt + 1) + ": " + escapedInQuotes(*second);

    EXPECT_TRUE(
        linesFrom(lines, secondAt - 2, std::array{std::string_view(""), std::string_view("")}))
        << "the two empty lines" << before;
    const std::string& lastStep = lines.at(secondAt - 3);
    EXPECT_TRUE(lastStep.rfind("\tBoxing the New York ", 0) == 0)
        << "line " << secondAt - 2 << ", the last step line" << before
        << ", must box a New York pizza, but it is " << escapedInQuotes(lastStep);
}

// The last line is the prompt, which follows the last newline.
TEST(DemoProgram, ClosesAsWrittenOut) {
    constexpr std::array kLastLines{
        std::string_view(""),
        std::string_view(""),
        std::string_view(""),
        std::string_view(""),
        std::string_view("Its pizza party time....... "),
        std::string_view(""),
        std::string_view(""),
        std::string_view("Press enter to end this demonstation..."),
    };
    const std::vector<std::string> lines = printedLines();
    ASSERT_GE(lines.size(), kLastLines.size()) << "too few lines for the story's closing";
    EXPECT_TRUE(linesFrom(lines, lines.size() - kLastLines.size(), kLastLines));
}

// ----- How it ends -----

TEST(DemoProgram, EndsWithStatusZeroWhenStandardInputIsClosed) {
    const Finished run = runToTheEnd(Input::Closed);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(isTheTranscript(run.output));
    EXPECT_EQ(run.errors, "");
}

// A transcript that could not be written is not passed off as success. The story still runs to
// its end and waits for Enter, saying nothing yet; then one line on standard error says why, and
// the status is 1. Writes fail from the first one on, or from a byte of the transcript on: the
// output is then a file that takes only the bytes before it, and those bytes are all it holds.
struct FailingOutput {
    const char* name;
    Output output;
    int errorNumber;     // the reason that the line gives
    const char* device;  // that the case needs, if any
    // Output::File: how many bytes of the transcript the file takes; later writes fail.
    std::size_t (*bytesTaken)(const std::string& transcript);
};

void PrintTo(const FailingOutput& failing, std::ostream* out) {
    *out << failing.name;
}

// The demo, with every file that it writes limited to `bytes` when they are given.
std::vector<std::string> demoCommandWritingAtMost(std::optional<std::size_t> bytes) {
    if (!bytes) {
        return demoCommand();
    }
    return {PIZZA_FILE_SIZE_LIMIT_PATH, std::to_string(*bytes), PIZZA_DEMO_PATH};
}

std::string reportOfFailedOutput(int errorNumber) {
    return std::string(kCouldNotWrite) + ": " + std::generic_category().message(errorNumber) + "\n";
}

class OutputThatFails : public ::testing::TestWithParam<FailingOutput> {};

std::optional<std::size_t> bytesTakenBy(const FailingOutput& failing) {
    if (failing.bytesTaken == nullptr) {
        return std::nullopt;
    }
    return failing.bytesTaken(expectedTranscript());
}

TEST_P(OutputThatFails, IsReportedOnStandardErrorWithStatusOneOnceEnterIsPressed) {
    const FailingOutput& failing = GetParam();
    if (failing.device != nullptr && !std::filesystem::exists(failing.device)) {
        GTEST_SKIP() << failing.device << " does not exist here";
    }
    const std::optional<std::size_t> bytesTaken = bytesTakenBy(failing);
    ChildProcess demo(demoCommandWritingAtMost(bytesTaken), Input::Pipe, failing.output);

    std::this_thread::sleep_for(kStillWaiting);
    ASSERT_TRUE(demo.isRunning()) << "the program must still wait for Enter";
    EXPECT_EQ(demo.errorOutput(), "") << "nothing is reported before Enter";

    demo.writeInputAndClose("\n");
    EXPECT_EQ(demo.waitForExit(kLimit), 1) << kMinusOneIsStillRunning;
    EXPECT_EQ(demo.errorOutput(), reportOfFailedOutput(failing.errorNumber));
    if (bytesTaken) {
        EXPECT_TRUE(isTheStartOfTheTranscript(*bytesTaken, demo.outputFile()));
    }
}

// How many bytes of the transcript the file takes: none, so that the first write fails; half, so
// that one in the middle of the story fails; all but the closing texts, so that the last write,
// which carries them as the prompt is flushed, fails after the two empty lines that end the last
// visit; and all but the last byte.
std::size_t nothing(const std::string& /*transcript*/) {
    return 0;
}
std::size_t half(const std::string& transcript) {
    return transcript.size() / 2;
}
std::size_t allButTheClosingTexts(const std::string& transcript) {
    return transcript.size() - closingTexts().size();
}
std::size_t allButTheLastByte(const std::string& transcript) {
    return transcript.size() - 1;
}

INSTANTIATE_TEST_SUITE_P(
    DemoProgram, OutputThatFails,
    ::testing::Values(
        FailingOutput{"FullDevice", Output::FullDevice, ENOSPC, "/dev/full", nullptr},
        FailingOutput{"Closed", Output::Closed, EBADF, nullptr, nullptr},
        FailingOutput{"FileFullFromTheFirstByte", Output::File, EFBIG, nullptr, &nothing},
        FailingOutput{"FileFullHalfway", Output::File, EFBIG, nullptr, &half},
        FailingOutput{
            "FileFullBeforeTheClosingTexts", Output::File, EFBIG, nullptr, &allButTheClosingTexts},
        FailingOutput{
            "FileFullBeforeTheLastByte", Output::File, EFBIG, nullptr, &allButTheLastByte}),
    [](const auto& test) { return std::string(test.param.name); });

// The limit alone changes nothing: a file that takes the whole transcript gets it, and the demo
// ends as it always does.
TEST(DemoProgram, EndsWithStatusZeroWhenTheFileTakesTheWholeTranscript) {
    ChildProcess demo(
        demoCommandWritingAtMost(expectedTranscript().size()), Input::Empty, Output::File);
    EXPECT_EQ(demo.waitForExit(kLimit), 0)
        << "with a file that takes the " << expectedTranscript().size()
        << " bytes of tests/demo/transcript.txt; " << demo.errorOutput();
    EXPECT_TRUE(isTheTranscript(demo.outputFile()));
    EXPECT_EQ(demo.errorOutput(), "");
}

// With standard input closed as well, the read after the prompt fails too, for a reason of its
// own; the reason reported is still that of the first write that failed.
TEST(DemoProgram, ReportsWhyTheFirstWriteFailed) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "/dev/full does not exist here";
    }
    ChildProcess demo(demoCommand(), Input::Closed, Output::FullDevice);

    EXPECT_EQ(demo.waitForExit(kLimit), 1) << kMinusOneIsStillRunning;
    EXPECT_EQ(demo.errorOutput(), reportOfFailedOutput(ENOSPC));
}

// A reader that has gone ends the demo as it ends any program by default: with SIGPIPE.
TEST(DemoProgram, EndsBySigpipeWhenItsReaderHasGone) {
    ChildProcess demo(demoCommand(), Input::Empty, Output::BrokenPipe);
    EXPECT_EQ(demo.waitForExit(kLimit), ChildProcess::kSignalStatusBase + SIGPIPE);
    EXPECT_EQ(demo.errorOutput(), "");
}

// ----- The wait for Enter -----

// The prompt reaches a pipe before the wait, the program waits for input before it ends, and it
// prints nothing more once the input has come.
TEST(DemoProgram, ShowsThePromptThenWaitsForALineOfInput) {
    ChildProcess demo(demoCommand(), Input::Pipe, Output::Pipe);

    const ChildProcess::OutputRead beforeInput = readWhileItCanBeTheTranscript(demo);
    ASSERT_TRUE(isTheWholeTranscript(beforeInput)) << "what came before any input";
    std::this_thread::sleep_for(kStillWaiting);
    ASSERT_TRUE(demo.isRunning()) << "the program must wait for Enter";

    demo.writeInputAndClose("done, thanks\n");
    ASSERT_EQ(demo.waitForExit(kLimit), 0) << kMinusOneIsStillRunning;
    const std::string afterInput =
        demo.readOutputUntil([](const std::string&) { return false; }, kLimit).text;
    EXPECT_TRUE(isTheTranscript(beforeInput.text + afterInput))
        << "all that came, once the input had come";
    EXPECT_EQ(demo.errorOutput(), "");
}

// The wait ends on the first character that comes: the demo reads one, and does not wait for the
// end of a line where input does not come by the line (the pipe stays open here).
TEST(DemoProgram, EndsOnTheFirstCharacterOfInput) {
    ChildProcess demo(demoCommand(), Input::Pipe, Output::File);

    demo.writeInput("x");
    EXPECT_EQ(demo.waitForExit(kLimit), 0) << kMinusOneIsStillRunning;
    EXPECT_TRUE(isTheTranscript(demo.outputFile()));
    EXPECT_EQ(demo.errorOutput(), "");
}

// At a console, input comes by the line: typing does not end the wait, and Enter ends it, with
// status 0, whatever the line holds.
struct TypedLine {
    const char* name;
    const char* text;  // typed before Enter
};

void PrintTo(const TypedLine& typed, std::ostream* out) {
    *out << typed.name;
}

class LineTypedAtAConsole : public ::testing::TestWithParam<TypedLine> {};

TEST_P(LineTypedAtAConsole, EndsTheWaitWhenEnterIsPressed) {
    if (!std::filesystem::exists("/dev/ptmx")) {
        GTEST_SKIP() << "no pseudo-terminals here (/dev/ptmx)";
    }
    ChildProcess demo(demoCommand(), Input::Terminal, Output::Pipe);
    ASSERT_TRUE(isTheWholeTranscript(readWhileItCanBeTheTranscript(demo)));

    demo.writeInput(GetParam().text);
    std::this_thread::sleep_for(kStillWaiting);
    ASSERT_TRUE(demo.isRunning()) << "typing without Enter must not end the wait";

    demo.writeInput("\r");  // what the Enter key sends
    EXPECT_EQ(demo.waitForExit(kLimit), 0) << kMinusOneIsStillRunning;
    EXPECT_EQ(demo.errorOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(DemoProgram, LineTypedAtAConsole,
                         ::testing::Values(TypedLine{"EnterAlone", ""},
                                           TypedLine{"Words", "no thanks"}),
                         [](const auto& test) { return std::string(test.param.name); });

// ----- Under tools -----

// Each step line is flushed as it ends, carrying the script's text before it, and the closing
// texts go out with the prompt: one write for each step line and one more, when output is a
// file.
TEST(DemoProgram, WritesOncePerStepLineAndOnceForTheClosingTexts) {
    const std::string strace = PIZZA_STRACE_PATH;
    if (strace.empty()) {
        GTEST_SKIP() << "strace is not installed";
    }
    const TemporaryFile log;
    // LeakSanitizer cannot run under a tracer, so a sanitized demo runs without it here.
    ChildProcess traced(demoCommandUnder({strace,
                                          "-qq",
                                          "-e",
                                          "trace=write",
                                          "-o",
                                          log.path(),
                                          "-E",
                                          "ASAN_OPTIONS=detect_leaks=0"}),
                        Input::Empty,
                        Output::File);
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
    EXPECT_TRUE(isTheTranscript(traced.outputFile()));
    EXPECT_EQ(writes.size(), stepLineCount(expectedTranscript()) + 1);
}

// Memcheck follows the demo to its end: any invalid access or use of an uninitialised value, and
// any heap block still allocated at exit, reachable or not, makes valgrind exit with status 99.
TEST(DemoProgram, RunsCleanUnderMemcheck) {
    const std::string valgrind = PIZZA_VALGRIND_PATH;
    if (valgrind.empty()) {
        GTEST_SKIP() << "valgrind is not installed, or this build is sanitized";
    }
    ChildProcess memcheck(demoCommandUnder({valgrind,
                                            "--quiet",
                                            "--error-exitcode=99",
                                            "--leak-check=full",
                                            "--show-leak-kinds=all",
                                            "--errors-for-leak-kinds=all",
                                            "--track-origins=yes"}),
                          Input::Empty,
                          Output::File);

    EXPECT_EQ(memcheck.waitForExit(kLimit), 0) << memcheck.errorOutput();
    EXPECT_TRUE(isTheTranscript(memcheck.outputFile()));
}

}  // namespace
