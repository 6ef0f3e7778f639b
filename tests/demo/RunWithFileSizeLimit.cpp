// Starts a program that may write at most <bytes> bytes to any regular file: a write that would
// go past them writes what fits, and the next fails with EFBIG ("File too large"). SIGXFSZ, which
// such a write raises, is ignored, so that it fails rather than ends the program. The end-to-end
// tests use it to make the demo's output fail at a byte of their choice, with no device needed.
//
// run_with_file_size_limit <bytes> <program> [<argument>...]

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int kUsageStatus = 2;
constexpr int kCannotStartStatus = 127;  // as a shell reports a command that it cannot run

// The soft limit alone: it is what the kernel checks, and the hard one stays as it was.
bool limitFileSize(rlim_t bytes) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return false;
    }
    limit.rlim_cur = bytes;
    using SignalAction = struct sigaction;  // the type, not the call of the same name
    SignalAction ignore{};
    ignore.sa_handler = SIG_IGN;  // NOLINT(cppcoreguidelines-pro-type-union-access)
    return setrlimit(RLIMIT_FSIZE, &limit) == 0 && sigemptyset(&ignore.sa_mask) == 0 &&
           sigaction(SIGXFSZ, &ignore, nullptr) == 0;
}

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

}  // namespace

int main(int argc, char** argv) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): argv is argc long
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    const std::optional<rlim_t> limit = argc < 3 ? std::nullopt : byteCount(arguments.at(1));
    if (!limit) {
        std::cerr << "usage: run_with_file_size_limit <bytes> <program> [<argument>...]\n";
        return kUsageStatus;
    }
    if (!limitFileSize(*limit)) {
        const int error = errno;
        std::cerr << "run_with_file_size_limit: cannot limit the file size: "
                  << std::strerror(error) << '\n';
        return kUsageStatus;
    }
    // Resource limits and ignored signals are kept across exec.
    execv(arguments.at(2), &arguments.at(2));
    const int error = errno;
    std::cerr << "run_with_file_size_limit: cannot start " << arguments.at(2) << ": "
              << std::strerror(error) << '\n';
    return kCannotStartStatus;
}
