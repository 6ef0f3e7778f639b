#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

// POSIX leaves declaring the environment to the program.
// NOLINTNEXTLINE(readability-redundant-declaration,cppcoreguidelines-avoid-non-const-global-variables)
extern char** environ;

namespace {

constexpr std::size_t kReadChunkSize = 4096;
constexpr int kSignalStatusBase = 128;  // as shells report a child ended by a signal
constexpr std::chrono::milliseconds kPollInterval{5};

void throwIfFailed(int errorNumber, const char* what) {
    if (errorNumber != 0) {
        throw std::system_error(errorNumber, std::generic_category(), what);
    }
}

void closeOnExec(int fd) {
    if (fcntl(fd, F_SETFD, FD_CLOEXEC) != 0) {  // NOLINT(cppcoreguidelines-pro-type-vararg)
        throwIfFailed(errno, "fcntl");
    }
}

struct PipeEnds {
    int read;
    int write;
};

// Both ends are closed on exec; the one that the child needs is duplicated onto its standard
// stream, which clears the flag there.
PipeEnds makePipe() {
    std::array<int, 2> fds{};
    if (pipe(fds.data()) != 0) {
        throwIfFailed(errno, "pipe");
    }
    closeOnExec(fds[0]);
    closeOnExec(fds[1]);
    return {fds[0], fds[1]};
}

void closeIfOpen(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

// What one standard stream of the child needs from the parent: the parent's copy of the child's
// end (closed once the child runs), the parent's own end of a pipe, and the path of a file.
struct StreamSetup {
    int childCopy = -1;
    int parentEnd = -1;
    std::string path;
};

StreamSetup setUpInput(posix_spawn_file_actions_t& actions, ChildProcess::Input input) {
    StreamSetup setup;
    switch (input) {
        case ChildProcess::Input::Empty:
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
            break;
        case ChildProcess::Input::Closed:
            posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
            break;
        case ChildProcess::Input::Pipe: {
            const PipeEnds ends = makePipe();
            setup.parentEnd = ends.write;
            setup.childCopy = ends.read;
            posix_spawn_file_actions_adddup2(&actions, setup.childCopy, STDIN_FILENO);
            break;
        }
    }
    return setup;
}

StreamSetup setUpOutput(posix_spawn_file_actions_t& actions, ChildProcess::Output output) {
    StreamSetup setup;
    switch (output) {
        case ChildProcess::Output::File: {
            setup.path = std::filesystem::temp_directory_path() / "pizza-demo-XXXXXX";
            setup.childCopy = mkstemp(setup.path.data());
            if (setup.childCopy < 0) {
                throwIfFailed(errno, "mkstemp");
            }
            closeOnExec(setup.childCopy);
            posix_spawn_file_actions_adddup2(&actions, setup.childCopy, STDOUT_FILENO);
            break;
        }
        case ChildProcess::Output::FullDevice:
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
            break;
        case ChildProcess::Output::Closed:
            posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
            break;
        case ChildProcess::Output::Pipe: {
            const PipeEnds ends = makePipe();
            setup.parentEnd = ends.read;
            setup.childCopy = ends.write;
            posix_spawn_file_actions_adddup2(&actions, setup.childCopy, STDOUT_FILENO);
            break;
        }
    }
    return setup;
}

// Starts `command` with the file actions given; the child starts with the default action for
// SIGPIPE, whatever the test process has set. Returns the error number of posix_spawn.
int spawn(const std::vector<std::string>& command, const posix_spawn_file_actions_t& actions,
          pid_t& pid) {
    posix_spawnattr_t attributes{};
    throwIfFailed(posix_spawnattr_init(&attributes), "posix_spawnattr_init");
    sigset_t defaults{};
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> arguments = command;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    const int result = posix_spawn(&pid, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return result;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, Input input, Output output) {
    posix_spawn_file_actions_t actions{};
    throwIfFailed(posix_spawn_file_actions_init(&actions), "posix_spawn_file_actions_init");
    StreamSetup in = setUpInput(actions, input);
    StreamSetup out = setUpOutput(actions, output);
    inputPipe_ = in.parentEnd;
    outputPipe_ = out.parentEnd;
    outputPath_ = out.path;

    const int result = spawn(command, actions, pid_);
    posix_spawn_file_actions_destroy(&actions);
    closeIfOpen(in.childCopy);
    closeIfOpen(out.childCopy);
    if (result != 0) {
        pid_ = -1;
        throwIfFailed(result, "posix_spawn");
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
    }
    closeIfOpen(inputPipe_);
    closeIfOpen(outputPipe_);
    if (!outputPath_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(outputPath_, ignored);
    }
}

std::string ChildProcess::readOutput(std::size_t size, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string text;
    std::array<char, kReadChunkSize> chunk{};
    while (text.size() < size) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{outputPipe_, POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        const ssize_t count =
            read(outputPipe_, chunk.data(), std::min(chunk.size(), size - text.size()));
        if (count <= 0) {
            break;
        }
        text.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return text;
}

std::string ChildProcess::outputFile() const {
    std::ifstream file(outputPath_, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void ChildProcess::writeInputAndClose(std::string_view text) {
    // A child that has already ended must fail the test, not kill the test process.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    while (!text.empty()) {
        const ssize_t count = write(inputPipe_, text.data(), text.size());
        if (count <= 0) {
            break;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    static_cast<void>(std::signal(SIGPIPE, previous));
    closeIfOpen(inputPipe_);
}

bool ChildProcess::isRunning() {
    if (!reaped_ && waitpid(pid_, &status_, WNOHANG) == pid_) {
        reaped_ = true;
    }
    return !reaped_;
}

int ChildProcess::waitForExit(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (isRunning()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return -1;  // the destructor kills it
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    if (WIFSIGNALED(status_)) {
        return kSignalStatusBase + WTERMSIG(status_);
    }
    return WEXITSTATUS(status_);
}
