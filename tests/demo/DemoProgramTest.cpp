#include <gtest/gtest.h>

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
#include <tuple>
#include <vector>

#include "tests/demo/ChildProcess.h"
#include "tests/demo/FileContents.h"
#include "tests/demo/Programs.h"
#include "tests/demo/TemporaryFile.h"
#include "tests/demo/TextLines.h"
#include "tests/demo/TranscriptShape.h"

// Both programs run as a user runs them, as separate processes, in the ways that need POSIX
// process calls, devices or tools: every test but the first runs for each, its name ending in
// the program's. The checks that need only CMake are in CheckTranscript.cmake; those of the
// console's line input, of this harness and under valgrind are in ci/.

namespace {

using namespace std::chrono_literals;
using Input = ChildProcess::Input;
using Output = ChildProcess::Output;

constexpr auto kLimit = 20s;
// For a failure message where waitForExit must have returned a status.
constexpr std::string_view kMinusOneIsStillRunning =
    "(a status of -1 means that the program still ran when the time was up)";

std::vector<std::string> commandOf(const ProgramUnderTest& program) {
    return {program.path};
}

// What both programs print, byte for byte, as transcript.txt holds it.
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

// ----- The story -----

// The story read visit by visit, so that a departure is named by its visit, its kind and the file
// that tells that part; then byte for byte. Nothing here counts the visits or the kinds, so a
// visit or a kind added to the story and to kKinds changes none of it. The other program is held
// to the same bytes by SimpleFactoryTranscript.* and by every test below.
TEST(DemoProgram, TellsEveryVisitWholeThenTheClosingLineAndThePrompt) {
    ChildProcess demo(commandOf(kPrograms.front()), Input::Empty, Output::File);
    EXPECT_EQ(demo.waitForExit(kLimit), 0) << demo.errorOutput();
    const std::string output = demo.outputFile();

    const std::string departure = departureFromTheStory(output);
    EXPECT_TRUE(departure.empty()) << "the demo's output departs from the story at " << departure;
    EXPECT_TRUE(isTheTranscript(output));
}

// ----- The wait for Enter, and how each program ends -----

class Program : public ::testing::TestWithParam<ProgramUnderTest> {};

std::string nameOf(const ::testing::TestParamInfo<ProgramUnderTest>& test) {
    return test.param.testName;
}

INSTANTIATE_TEST_SUITE_P(, Program, ::testing::ValuesIn(kPrograms), nameOf);

// Output::Pipe: reads until the output is the whole transcript, can no longer become it, or ends.
ChildProcess::OutputRead readWhileItCanBeTheTranscript(ChildProcess& program) {
    const std::string& transcript = expectedTranscript();
    return program.readOutputUntil(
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
                                  " s, and the program still ran");
    }
    return same;
}

// The prompt reaches a pipe before the wait, so nothing of it waits in a buffer; then the program
// waits for input, and the first character that comes ends the wait: it does not wait for the
// end of a line where input does not come by the line (the pipe stays open here). Nothing more is
// printed.
TEST_P(Program, ShowsThePromptThenWaitsUntilOneCharacterComes) {
    ChildProcess program(commandOf(GetParam()), Input::Pipe, Output::Pipe);

    ASSERT_TRUE(isTheWholeTranscript(readWhileItCanBeTheTranscript(program)))
        << "what came before any input";
    ASSERT_TRUE(program.waitsForInput(kLimit)) << "the program must wait for Enter";

    program.writeInput("x");
    ASSERT_EQ(program.waitForExit(kLimit), 0) << kMinusOneIsStillRunning;
    EXPECT_EQ(program.readOutputUntil([](const std::string&) { return false; }, kLimit).text, "")
        << "what came once the input had come";
    EXPECT_EQ(program.errorOutput(), "");
}

TEST_P(Program, EndsWithStatusZeroWhenStandardInputIsClosed) {
    ChildProcess program(commandOf(GetParam()), Input::Closed, Output::File);
    EXPECT_EQ(program.waitForExit(kLimit), 0);
    EXPECT_TRUE(isTheTranscript(program.outputFile()));
    EXPECT_EQ(program.errorOutput(), "");
}

// The program, with every file that it writes limited to `bytes` when they are given: see
// RunWithInheritedState.cpp.
std::vector<std::string> commandWritingAtMost(const ProgramUnderTest& program,
                                              std::optional<std::size_t> bytes) {
    if (!bytes) {
        return commandOf(program);
    }
    return {PIZZA_INHERITED_STATE_PATH, "file-size-limit=" + std::to_string(*bytes), program.path};
}

// The limit alone changes nothing: a file that takes the whole transcript gets it, and the
// program ends as it always does.
TEST_P(Program, EndsWithStatusZeroWhenTheFileTakesTheWholeTranscript) {
    ChildProcess program(
        commandWritingAtMost(GetParam(), expectedTranscript().size()), Input::Empty, Output::File);
    EXPECT_EQ(program.waitForExit(kLimit), 0)
        << "with a file that takes the " << expectedTranscript().size()
        << " bytes of tests/demo/transcript.txt; " << program.errorOutput();
    EXPECT_TRUE(isTheTranscript(program.outputFile()));
    EXPECT_EQ(program.errorOutput(), "");
}

std::string reportOfFailedOutput(const ProgramUnderTest& program, int errorNumber) {
    return std::string(program.name) +
           ": the transcript could not be written to standard output: " +
           std::generic_category().message(errorNumber) + "\n";
}

// With standard input closed as well, the read after the prompt fails too, for a reason of its
// own; the reason reported is still that of the first write that failed.
TEST_P(Program, ReportsWhyTheFirstWriteFailed) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "/dev/full does not exist here";
    }
    ChildProcess program(commandOf(GetParam()), Input::Closed, Output::FullDevice);

    EXPECT_EQ(program.waitForExit(kLimit), 1) << kMinusOneIsStillRunning;
    EXPECT_EQ(program.errorOutput(), reportOfFailedOutput(GetParam(), ENOSPC));
}

// A reader that has gone ends the program as it ends any program by default: with SIGPIPE.
TEST_P(Program, EndsBySigpipeWhenItsReaderHasGone) {
    ChildProcess program(commandOf(GetParam()), Input::Empty, Output::BrokenPipe);
    EXPECT_EQ(program.waitForExit(kLimit), ChildProcess::kSignalStatusBase + SIGPIPE);
    EXPECT_EQ(program.errorOutput(), "");
}

// Each step line is flushed as it ends, carrying the script's text before it, and the closing
// texts go out with the prompt: one write for each step line and one more, when output is a
// file.
TEST_P(Program, WritesOncePerStepLineAndOnceForTheClosingTexts) {
    const std::string strace = PIZZA_STRACE_PATH;
    if (strace.empty()) {
        GTEST_SKIP() << "strace is not installed";
    }
    const TemporaryFile log;
    // LeakSanitizer cannot run under a tracer, so a sanitized program runs without it here.
    ChildProcess traced({strace,
                         "-qq",
                         "-e",
                         "trace=write",
                         "-o",
                         log.path(),
                         "-E",
                         "ASAN_OPTIONS=detect_leaks=0",
                         GetParam().path},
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

// ----- Output that fails -----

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

class OutputThatFails
    : public ::testing::TestWithParam<std::tuple<ProgramUnderTest, FailingOutput>> {};

std::optional<std::size_t> bytesTakenBy(const FailingOutput& failing) {
    if (failing.bytesTaken == nullptr) {
        return std::nullopt;
    }
    return failing.bytesTaken(expectedTranscript());
}

TEST_P(OutputThatFails, IsReportedOnStandardErrorWithStatusOneOnceEnterIsPressed) {
    const auto& [program, failing] = GetParam();
    if (failing.device != nullptr && !std::filesystem::exists(failing.device)) {
        GTEST_SKIP() << failing.device << " does not exist here";
    }
    const std::optional<std::size_t> bytesTaken = bytesTakenBy(failing);
    ChildProcess run(commandWritingAtMost(program, bytesTaken), Input::Pipe, failing.output);

    ASSERT_TRUE(run.waitsForInput(kLimit)) << "the program must still wait for Enter";
    EXPECT_EQ(run.errorOutput(), "") << "nothing is reported before Enter";

    run.writeInputAndClose("\n");
    EXPECT_EQ(run.waitForExit(kLimit), 1) << kMinusOneIsStillRunning;
    EXPECT_EQ(run.errorOutput(), reportOfFailedOutput(program, failing.errorNumber));
    if (bytesTaken) {
        EXPECT_TRUE(isTheStartOfTheTranscript(*bytesTaken, run.outputFile()));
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

constexpr std::array kFailingOutputs{
    FailingOutput{"FullDevice", Output::FullDevice, ENOSPC, "/dev/full", nullptr},
    FailingOutput{"Closed", Output::Closed, EBADF, nullptr, nullptr},
    FailingOutput{"FileFullFromTheFirstByte", Output::File, EFBIG, nullptr, &nothing},
    FailingOutput{"FileFullHalfway", Output::File, EFBIG, nullptr, &half},
    FailingOutput{
        "FileFullBeforeTheClosingTexts", Output::File, EFBIG, nullptr, &allButTheClosingTexts},
    FailingOutput{"FileFullBeforeTheLastByte", Output::File, EFBIG, nullptr, &allButTheLastByte},
};

std::string nameOfRun(
    const ::testing::TestParamInfo<std::tuple<ProgramUnderTest, FailingOutput>>& test) {
    const auto& [program, failing] = test.param;
    return std::string(program.testName) + "_" + failing.name;
}

INSTANTIATE_TEST_SUITE_P(, OutputThatFails,
                         ::testing::Combine(::testing::ValuesIn(kPrograms),
                                            ::testing::ValuesIn(kFailingOutputs)),
                         nameOfRun);

}  // namespace
