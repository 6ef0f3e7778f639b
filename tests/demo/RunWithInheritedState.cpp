// Starts a program in a state that a process inherits from whoever starts it, such as an IDE, a
// debugger, a script or a test:
// - stdin-closed, sigchld-ignored, sigpipe-blocked: standard input closed, SIGCHLD ignored, or
//   SIGPIPE blocked. The end-to-end tests run under each to show that they pass, and can fail,
//   whatever they inherit.
// - file-size-limit=<bytes>: no file that the program writes may grow past <bytes>. A write that
//   would go past them writes what fits, and the next fails with EFBIG ("File too large"); SIGXFSZ,
//   which such a write raises, is ignored, so that it fails rather than ends the program. The
//   end-to-end tests use it to make a program's output fail at a byte of their choice.
//
// run_with_inherited_state <state> <program> [<argument>...]

#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr int kUsageStatus = 2;
constexpr int kCannotStartStatus = 127;  // as a shell reports a command that it cannot run

using SignalAction = struct sigaction;  // the type, not the call of the same name

bool ignore(int signalNumber) {
    SignalAction ignore{};
    ignore.sa_handler = SIG_IGN;  // NOLINT(cppcoreguidelines-pro-type-union-access)
    return sigemptyset(&ignore.sa_mask) == 0 && sigaction(signalNumber, &ignore, nullptr) == 0;
}

bool closeStandardInput(rlim_t /*unused*/) {
    return close(STDIN_FILENO) == 0;
}

bool ignoreSigchld(rlim_t /*unused*/) {
    return ignore(SIGCHLD);
}

bool blockSigpipe(rlim_t /*unused*/) {
    sigset_t sigpipe{};
    return sigemptyset(&sigpipe) == 0 && sigaddset(&sigpipe, SIGPIPE) == 0 &&
           sigprocmask(SIG_BLOCK, &sigpipe, nullptr) == 0;
}

// The soft limit alone: it is what the kernel checks, and the hard one stays as it was.
bool limitFileSize(rlim_t bytes) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return false;
    }
    limit.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0 && ignore(SIGXFSZ);
}

struct State {
    std::string_view name;
    bool (*enter)(rlim_t bytes);
    bool takesBytes;  // written <name>=<bytes>
};

constexpr std::array<State, 4> kStates{{
    {"stdin-closed", &closeStandardInput, false},
    {"sigchld-ignored", &ignoreSigchld, false},
    {"sigpipe-blocked", &blockSigpipe, false},
    {"file-size-limit", &limitFileSize, true},
}};

// The whole of `text` as a number of bytes, if it is one: digits and nothing else.
std::optional<rlim_t> byteCount(const std::string& text) {
    rlim_t bytes = 0;
    const char* end = text.data() + text.size();  // NOLINT(*-pointer-arithmetic): text's end
    const auto [stop, problem] = std::from_chars(text.data(), end, bytes);
    if (text.empty() || problem != std::errc() || stop != end) {
        return std::nullopt;
    }
    return bytes;
}

// Enters the state that `argument` names, with its number of bytes if it takes one. False when
// it cannot: with errno set by the call that failed, or 0 when `argument` names no state.
bool enter(std::string_view argument) {
    errno = 0;
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const std::optional<rlim_t> bytes = equals == std::string_view::npos
                                            ? std::nullopt
                                            : byteCount(std::string(argument.substr(equals + 1)));
    for (const State& state : kStates) {
        if (name == state.name && bytes.has_value() == state.takesBytes) {
            return state.enter(bytes.value_or(0));
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): argv is argc long
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    if (argc < 3 || !enter(arguments.at(1))) {
        const int error = errno;
        if (error == 0) {
            std::cerr << "usage: run_with_inherited_state stdin-closed|sigchld-ignored|"
                         "sigpipe-blocked|file-size-limit=<bytes> <program> [<argument>...]\n";
        } else {
            std::cerr << "run_with_inherited_state: cannot enter " << arguments.at(1) << ": "
                      << std::strerror(error) << '\n';
        }
        return kUsageStatus;
    }
    // Resource limits, ignored signals and the signal mask are kept across exec, and so is a
    // closed descriptor.
    execv(arguments.at(2), &arguments.at(2));
    const int error = errno;
    std::cerr << "run_with_inherited_state: cannot start " << arguments.at(2) << ": "
              << std::strerror(error) << '\n';
    return kCannotStartStatus;
}
