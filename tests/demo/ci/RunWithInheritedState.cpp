// Starts a program in a state that a process inherits from whoever starts it, such as an IDE, a
// debugger or a script: standard input closed, SIGCHLD ignored, or SIGPIPE blocked. The
// end-to-end tests run under it to show that they pass, and can fail, whatever they inherit.
//
// run_with_inherited_state stdin-closed|sigchld-ignored|sigpipe-blocked <program> [<argument>...]

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

constexpr int kUsageStatus = 2;
constexpr int kCannotStartStatus = 127;  // as a shell reports a command that it cannot run

bool closeStandardInput() {
    return close(STDIN_FILENO) == 0;
}

using SignalAction = struct sigaction;  // the type, not the call of the same name

bool ignoreSigchld() {
    SignalAction ignore{};
    ignore.sa_handler = SIG_IGN;  // NOLINT(cppcoreguidelines-pro-type-union-access)
    return sigemptyset(&ignore.sa_mask) == 0 && sigaction(SIGCHLD, &ignore, nullptr) == 0;
}

bool blockSigpipe() {
    sigset_t sigpipe{};
    return sigemptyset(&sigpipe) == 0 && sigaddset(&sigpipe, SIGPIPE) == 0 &&
           sigprocmask(SIG_BLOCK, &sigpipe, nullptr) == 0;
}

struct State {
    std::string_view name;
    bool (*enter)();
};

constexpr std::array<State, 3> kStates{{
    {"stdin-closed", &closeStandardInput},
    {"sigchld-ignored", &ignoreSigchld},
    {"sigpipe-blocked", &blockSigpipe},
}};

const State* stateNamed(std::string_view name) {
    for (const State& state : kStates) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

int usage() {
    std::cerr << "usage: run_with_inherited_state stdin-closed|sigchld-ignored|sigpipe-blocked "
                 "<program> [<argument>...]\n";
    return kUsageStatus;
}

}  // namespace

int main(int argc, char** argv) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): argv is argc long
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    const State* state = argc < 3 ? nullptr : stateNamed(arguments.at(1));
    if (state == nullptr) {
        return usage();
    }
    if (!state->enter()) {
        const int error = errno;
        std::cerr << "run_with_inherited_state: cannot enter " << arguments.at(1) << ": "
                  << std::strerror(error) << '\n';
        return kUsageStatus;
    }
    // Ignored signals and the signal mask are kept across exec, and so is a closed descriptor.
    execv(arguments.at(2), &arguments.at(2));
    const int error = errno;
    std::cerr << "run_with_inherited_state: cannot start " << arguments.at(2) << ": "
              << std::strerror(error) << '\n';
    return kCannotStartStatus;
}
