#ifndef TESTS_DEMO_CHILD_PROCESS_H
#define TESTS_DEMO_CHILD_PROCESS_H

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/demo/DefaultSigchld.h"
#include "tests/demo/FileDescriptor.h"
#include "tests/demo/TemporaryFile.h"

// A program started as a child process with its standard input and output set up the way a
// test needs them; its standard error always goes to a pipe that this side reads, never to a
// regular file, so that a limit on the size of the files that the child writes spares it. Every
// descriptor and file is held by an owner that releases it on every path; every call that can fail
// is checked, and a failure throws, naming the call and the reason. The destructor kills the child
// if it still runs.
class ChildProcess {
public:
    enum class Input : std::uint8_t {
        Empty,     // at end of input from the start
        Closed,    // no standard input at all
        Pipe,      // fed by writeInputAndClose
        Terminal,  // a pseudo-terminal in canonical mode, as a console: fed by writeInput
    };
    enum class Output : std::uint8_t {
        File,        // a temporary file, read back by outputFile
        FullDevice,  // /dev/full: every write fails, no space left
        Closed,      // no standard output at all
        Pipe,        // read by readOutput
        BrokenPipe,  // a pipe whose reader has gone before the first write
    };

    ChildProcess(const std::vector<std::string>& command, Input input, Output output);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&&) = delete;
    ChildProcess& operator=(ChildProcess&&) = delete;

    struct OutputRead {
        std::string text;
        bool ended;  // the child has closed its standard output, by ending or otherwise
    };
    // Output::Pipe: reads what comes until `enough` holds for all that this call has read, the
    // output ends or `limit` runs out.
    OutputRead readOutputUntil(const std::function<bool(const std::string&)>& enough,
                               std::chrono::milliseconds limit);
    // Output::File: what the child has written.
    [[nodiscard]] std::string outputFile() const;
    // What the child has written to standard error so far.
    [[nodiscard]] std::string errorOutput();
    // Input::Pipe or Input::Terminal: writes `text` to the child's standard input, as typed.
    // Throws if the child has closed it first (EPIPE), without a SIGPIPE reaching the test
    // process.
    void writeInput(std::string_view text);
    // Input::Pipe: writes `text`, then closes the child's standard input.
    void writeInputAndClose(std::string_view text);

    [[nodiscard]] bool isRunning();
    // Waits up to `limit` for the child to wait for input, as a program does once it blocks in a
    // read of its standard input, and returns whether it does. On Linux that is seen at once: the
    // child sleeps (state S in /proc/<pid>/stat), which the programs under test do nowhere else
    // when their output is a file, a device or a pipe read to its end. Elsewhere the child is
    // watched for 100 ms instead, and must still run then. False when it ends first.
    [[nodiscard]] bool waitsForInput(std::chrono::milliseconds limit);
    // Added to the signal number in what waitForExit returns when a signal ended the child. It is
    // above every exit status (0 to 255), so that a child that calls exit(141) is never taken for
    // one that SIGPIPE ended, as a shell's "141" would.
    static constexpr int kSignalStatusBase = 256;

    // Waits up to `limit` for the child to end, reading its standard error as it comes, so that the
    // child never waits for room in that pipe. Returns its exit status, kSignalStatusBase + the
    // signal number when a signal ended it, or -1 when it still runs (the destructor then kills
    // it).
    int waitForExit(std::chrono::milliseconds limit);

private:
    DefaultSigchld sigchld_;  // made first and gone last: the child is reaped before it goes
    pid_t pid_ = -1;
    int status_ = 0;
    bool reaped_ = false;
    FileDescriptor input_;   // Input::Pipe: the end the test writes to; Terminal: the master
    FileDescriptor output_;  // Output::Pipe: the end the test reads from
    std::optional<TemporaryFile> outputFile_;
    FileDescriptor errorPipe_;  // the end the test reads from, which never blocks
    std::string errors_;        // read from errorPipe_ so far

    // Returns whether standard error has ended: the child has closed it, by ending or otherwise.
    bool readErrorsSoFar();
};

#endif  // TESTS_DEMO_CHILD_PROCESS_H
