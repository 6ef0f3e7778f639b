#include "tests/demo/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>  // posix_openpt, grantpt, unlockpt, ptsname
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "tests/demo/FileDescriptor.h"
#include "tests/demo/SystemCall.h"
#include "tests/demo/TemporaryFile.h"

// POSIX leaves declaring the environment to the program.
// NOLINTNEXTLINE(readability-redundant-declaration,cppcoreguidelines-avoid-non-const-global-variables)
extern char** environ;

namespace {

constexpr std::size_t kReadChunkSize = 4096;
// How often a child that has closed standard error is looked at until it has ended, and one that
// still runs until it waits for input.
constexpr std::chrono::milliseconds kPollInterval{1};
// How long a child is watched to see that it waits for input, where its state cannot be read.
constexpr std::chrono::milliseconds kWatchedWithoutState{100};

using FileActions = posix_spawn_file_actions_t;
using Attributes = posix_spawnattr_t;

struct Pipe {
    FileDescriptor readEnd;
    FileDescriptor writeEnd;
};

// Both ends are closed on exec; the one that the child needs is duplicated onto its standard
// stream, which clears the flag there.
Pipe makePipe() {
    std::array<int, 2> ends{};
    checkedResult(pipe(ends.data()), "pipe");
    const auto [readEnd, writeEnd] = ends;
    Pipe made{FileDescriptor(readEnd), FileDescriptor(writeEnd)};
    made.readEnd.keepFromChildren();
    made.writeEnd.keepFromChildren();
    return made;
}

// What one standard stream of the child needs from the parent while the child starts: the
// parent's copy of the child's end, released once the child runs, and the parent's own end.
struct Stream {
    FileDescriptor childEnd;
    FileDescriptor parentEnd;
};

Stream childReadsFrom(Pipe pipe) {
    return {std::move(pipe.readEnd), std::move(pipe.writeEnd)};
}

Stream childWritesTo(Pipe pipe) {
    return {std::move(pipe.writeEnd), std::move(pipe.readEnd)};
}

void open(FileActions& actions, int target, const char* path, int flags) {
    checkedErrorNumber(posix_spawn_file_actions_addopen(&actions, target, path, flags, 0),
                       "posix_spawn_file_actions_addopen");
}

void close(FileActions& actions, int target) {
    checkedErrorNumber(posix_spawn_file_actions_addclose(&actions, target),
                       "posix_spawn_file_actions_addclose");
}

void duplicate(FileActions& actions, int descriptor, int target) {
    checkedErrorNumber(posix_spawn_file_actions_adddup2(&actions, descriptor, target),
                       "posix_spawn_file_actions_adddup2");
}

// Input comes to a reader by the line, when Enter is pressed, and the carriage return that the
// Enter key sends comes as a newline.
void setCanonicalMode(const FileDescriptor& terminal) {
    termios settings{};
    checkedResult(tcgetattr(terminal.get(), &settings), "tcgetattr");
    settings.c_lflag |= static_cast<tcflag_t>(ICANON);
    settings.c_iflag |= static_cast<tcflag_t>(ICRNL);
    checkedResult(tcsetattr(terminal.get(), TCSANOW, &settings), "tcsetattr");
}

// A new pseudo-terminal in canonical mode: the child reads from the terminal side, and the
// parent types on the controlling side (the master).
Stream makeTerminal() {
    FileDescriptor master(
        static_cast<int>(checkedResult(posix_openpt(O_RDWR | O_NOCTTY), "posix_openpt")));
    master.keepFromChildren();
    checkedResult(grantpt(master.get()), "grantpt");
    checkedResult(unlockpt(master.get()), "unlockpt");
    const char* name = ptsname(master.get());
    if (name == nullptr) {
        throwCallFailed("ptsname", errno);
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open is variadic by definition
    const long opened = checkedResult(::open(name, O_RDWR | O_NOCTTY), "open");
    FileDescriptor terminal(static_cast<int>(opened));
    terminal.keepFromChildren();
    setCanonicalMode(terminal);
    return {std::move(terminal), std::move(master)};
}

// Standard error goes to a pipe, whose end here reads without waiting.
Stream setUpErrors(FileActions& actions) {
    Stream stream = childWritesTo(makePipe());
    duplicate(actions, stream.childEnd.get(), STDERR_FILENO);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): fcntl is variadic by definition
    checkedResult(fcntl(stream.parentEnd.get(), F_SETFL, O_NONBLOCK), "fcntl");
    return stream;
}

Stream setUpInput(FileActions& actions, ChildProcess::Input input) {
    switch (input) {
        case ChildProcess::Input::Empty:
            open(actions, STDIN_FILENO, "/dev/null", O_RDONLY);
            return {};
        case ChildProcess::Input::Closed:
            close(actions, STDIN_FILENO);
            return {};
        case ChildProcess::Input::Pipe: {
            Stream stream = childReadsFrom(makePipe());
            duplicate(actions, stream.childEnd.get(), STDIN_FILENO);
            return stream;
        }
        case ChildProcess::Input::Terminal: {
            Stream stream = makeTerminal();
            duplicate(actions, stream.childEnd.get(), STDIN_FILENO);
            return stream;
        }
    }
    return {};
}

Stream setUpOutput(FileActions& actions, ChildProcess::Output output,
                   std::optional<TemporaryFile>& file) {
    switch (output) {
        case ChildProcess::Output::File:
            duplicate(actions, file.emplace().descriptor(), STDOUT_FILENO);
            return {};
        case ChildProcess::Output::FullDevice:
            open(actions, STDOUT_FILENO, "/dev/full", O_WRONLY);
            return {};
        case ChildProcess::Output::Closed:
            close(actions, STDOUT_FILENO);
            return {};
        case ChildProcess::Output::Pipe:
        case ChildProcess::Output::BrokenPipe: {
            Stream stream = childWritesTo(makePipe());
            duplicate(actions, stream.childEnd.get(), STDOUT_FILENO);
            if (output == ChildProcess::Output::BrokenPipe) {
                stream.parentEnd.close();  // the only reader goes before the child starts
            }
            return stream;
        }
    }
    return {};
}

// The child starts with no signal blocked and the default actions for SIGPIPE and SIGCHLD,
// whatever this process has inherited or set. Resetting an action leaves the mask as it was, so
// both are set.
void startWithDefaultSignals(Attributes& attributes) {
    sigset_t none{};
    checkedResult(sigemptyset(&none), "sigemptyset");
    checkedErrorNumber(posix_spawnattr_setsigmask(&attributes, &none),
                       "posix_spawnattr_setsigmask");
    sigset_t defaults{};
    checkedResult(sigemptyset(&defaults), "sigemptyset");
    checkedResult(sigaddset(&defaults, SIGPIPE), "sigaddset");
    checkedResult(sigaddset(&defaults, SIGCHLD), "sigaddset");
    checkedErrorNumber(posix_spawnattr_setsigdefault(&attributes, &defaults),
                       "posix_spawnattr_setsigdefault");
    const auto flags = static_cast<short>(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    checkedErrorNumber(posix_spawnattr_setflags(&attributes, flags), "posix_spawnattr_setflags");
}

pid_t spawn(const std::vector<std::string>& command, const FileActions& actions) {
    Attributes attributes{};
    checkedErrorNumber(posix_spawnattr_init(&attributes), "posix_spawnattr_init");
    const std::unique_ptr<Attributes, int (*)(Attributes*)> destroyAttributes(
        &attributes, &posix_spawnattr_destroy);
    startWithDefaultSignals(attributes);

    std::vector<std::string> arguments = command;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    pid_t pid = -1;
    checkedErrorNumber(posix_spawn(&pid, argv.front(), &actions, &attributes, argv.data(), environ),
                       "posix_spawn");
    return pid;
}

// Writes all of `text`; returns 0 or the error number of the write that failed.
int writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = write(descriptor, text.data(), text.size());
        if (count >= 0) {
            text.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// Takes the SIGPIPE that a failed write left pending, if there is one, while it is blocked.
void takePendingSigpipe(const sigset_t& sigpipe) {
    sigset_t pending{};
    checkedResult(sigpending(&pending), "sigpending");
    if (checkedResult(sigismember(&pending, SIGPIPE), "sigismember") == 1) {
        int taken = 0;
        checkedErrorNumber(sigwait(&sigpipe, &taken), "sigwait");
    }
}

// Writes all of `text` with SIGPIPE blocked in this thread alone, so that a reader that has gone
// makes the write fail with EPIPE instead of killing the test process; the SIGPIPE that such a
// write leaves pending is taken before the mask is restored. Returns 0 or the error number.
int writeWithoutSigpipe(int descriptor, std::string_view text) {
    sigset_t sigpipe{};
    checkedResult(sigemptyset(&sigpipe), "sigemptyset");
    checkedResult(sigaddset(&sigpipe, SIGPIPE), "sigaddset");
    sigset_t previous{};
    checkedErrorNumber(pthread_sigmask(SIG_BLOCK, &sigpipe, &previous), "pthread_sigmask");
    const int error = writeAll(descriptor, text);
    if (error == EPIPE) {
        takePendingSigpipe(sigpipe);  // should this throw, the test fails anyway
    }
    checkedErrorNumber(pthread_sigmask(SIG_SETMASK, &previous, nullptr), "pthread_sigmask");
    return error;
}

// The state of process `pid` as Linux shows it in /proc/<pid>/stat, "<pid> (<command>) <state>
// ...", where the command may hold spaces and parentheses: R running, S asleep in a call, Z ended.
std::optional<char> stateOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return std::nullopt;
    }
    const std::size_t commandEnd = line.rfind(')');
    if (commandEnd == std::string::npos || commandEnd + 2 >= line.size()) {
        return std::nullopt;
    }
    return line.at(commandEnd + 2);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, Input input, Output output) {
    FileActions actions{};
    checkedErrorNumber(posix_spawn_file_actions_init(&actions), "posix_spawn_file_actions_init");
    const std::unique_ptr<FileActions, int (*)(FileActions*)> destroyActions(
        &actions, &posix_spawn_file_actions_destroy);

    Stream in = setUpInput(actions, input);
    Stream out = setUpOutput(actions, output, outputFile_);
    Stream errors = setUpErrors(actions);
    pid_ = spawn(command, actions);

    // The parent keeps only its own ends of the pipes: the child's ends, which the child has
    // copies of now, are closed as the streams go. Nothing here throws once the child runs.
    input_ = std::move(in.parentEnd);
    output_ = std::move(out.parentEnd);
    errorPipe_ = std::move(errors.parentEnd);
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
    }
}

ChildProcess::OutputRead ChildProcess::readOutputUntil(
    const std::function<bool(const std::string&)>& enough, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    OutputRead got{"", false};
    std::array<char, kReadChunkSize> chunk{};
    while (!enough(got.text)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd readable{output_.get(), POLLIN, 0};
        const int ready = poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (checkedResult(ready, "poll") == 0) {
            break;  // time is up
        }
        const ssize_t count = ::read(output_.get(), chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (checkedResult(count, "read") == 0) {
            got.ended = true;
            break;
        }
        got.text.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return got;
}

std::string ChildProcess::outputFile() const {
    if (!outputFile_) {
        throw std::logic_error("the child's standard output is not a file");
    }
    return outputFile_->contents();
}

std::string ChildProcess::errorOutput() {
    readErrorsSoFar();
    return errors_;
}

bool ChildProcess::readErrorsSoFar() {
    std::array<char, kReadChunkSize> chunk{};
    while (true) {
        const ssize_t count = ::read(errorPipe_.get(), chunk.data(), chunk.size());
        if (count > 0) {
            errors_.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (count == 0) {
            return true;               // the child has closed it
        } else if (errno == EAGAIN) {  // what POSIX gives for an empty pipe that never blocks
            return false;              // nothing more has come yet
        } else if (errno != EINTR) {
            throwCallFailed("read", errno);
        }
    }
}

void ChildProcess::writeInput(std::string_view text) {
    checkedErrorNumber(writeWithoutSigpipe(input_.get(), text), "write");
}

void ChildProcess::writeInputAndClose(std::string_view text) {
    const int error = writeWithoutSigpipe(input_.get(), text);
    input_.close();
    checkedErrorNumber(error, "write");
}

bool ChildProcess::isRunning() {
    if (!reaped_) {
        pid_t ended = waitpid(pid_, &status_, WNOHANG);
        while (ended == -1 && errno == EINTR) {
            ended = waitpid(pid_, &status_, WNOHANG);
        }
        reaped_ = checkedResult(ended, "waitpid") == pid_;
    }
    return !reaped_;
}

bool ChildProcess::waitsForInput(std::chrono::milliseconds limit) {
    if (!std::filesystem::exists("/proc/self/stat")) {
        std::this_thread::sleep_for(kWatchedWithoutState);
        return isRunning();
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (isRunning()) {
        if (stateOf(pid_) == 'S') {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return false;
}

// Standard error ends as the child ends: until then, the wait is for what it writes there.
int ChildProcess::waitForExit(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool errorsEnded = false;
    while (isRunning()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return -1;  // the destructor kills it
        }
        if (errorsEnded) {
            std::this_thread::sleep_for(std::min(left, kPollInterval));
            continue;
        }
        pollfd errors{errorPipe_.get(), POLLIN, 0};
        if (poll(&errors, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            throwCallFailed("poll", errno);
        }
        errorsEnded = readErrorsSoFar();
    }
    if (WIFSIGNALED(status_)) {
        return kSignalStatusBase + WTERMSIG(status_);
    }
    return WEXITSTATUS(status_);
}
