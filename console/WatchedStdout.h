#ifndef CONSOLE_WATCHED_STDOUT_H
#define CONSOLE_WATCHED_STDOUT_H

#include <streambuf>
#include <string_view>

// Standard output, watched for a write that fails. From construction to destruction every write
// and every flush of std::cout passes through this object to the buffer that std::cout had. The
// first one that fails is noticed right where it fails, and errno is read there, before a later
// call can change it; errno is cleared before each, so that a failure never takes the reason of an
// earlier call that set errno and succeeded. The program goes on as before: std::cout stays failed
// (badbit), and skips every later write.
//
// A program whose output could not be written must not pass for one whose output was: at the
// end, exitStatus() tells the shell, and says why on standard error.
class WatchedStdout final : private std::streambuf {
public:
    WatchedStdout();
    ~WatchedStdout() override;  // gives std::cout its own buffer back

    WatchedStdout(const WatchedStdout&) = delete;
    WatchedStdout& operator=(const WatchedStdout&) = delete;
    WatchedStdout(WatchedStdout&&) = delete;
    WatchedStdout& operator=(WatchedStdout&&) = delete;

    // EXIT_SUCCESS, writing nothing, when every write and flush reached the buffer. Otherwise
    // EXIT_FAILURE, having written one line on standard error: "<program>: the transcript could
    // not be written to standard output", and ": <reason>" where errno gave one at the first
    // failure.
    [[nodiscard]] int exitStatus(std::string_view program) const;

private:
    // The three ways in which std::cout hands its text to its buffer. Having no buffer of its
    // own, this object gets each character alone through overflow, never end-of-file.
    int_type overflow(int_type character) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

    // Keeps errno as the reason, if nothing has failed before.
    void noteFailure();

    std::streambuf* watched_;
    bool failed_ = false;
    int reason_ = 0;  // errno right after the first failure; 0 where there was none
};

#endif  // CONSOLE_WATCHED_STDOUT_H
