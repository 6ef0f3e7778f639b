#ifndef CONSOLE_WATCHED_STDOUT_H
#define CONSOLE_WATCHED_STDOUT_H

#include <streambuf>
#include <string_view>

// Standard output, watched for a write that fails. From construction to destruction every write
// to std::cout passes through this object on its way to the buffer that std::cout had, so that
// the first write that fails is noticed right where it fails, and errno read there, before any
// later call can change it. The program goes on as before: std::cout stays failed, and skips
// every later write.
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

    // EXIT_SUCCESS when every write reached standard output. Otherwise EXIT_FAILURE, having
    // written one line on standard error: "<program>: the transcript could not be written to
    // standard output", and ": <reason>" where the platform gave one in errno.
    [[nodiscard]] int exitStatus(std::string_view program) const;

private:
    // The three ways in which std::cout hands its text to its buffer.
    int_type overflow(int_type character) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

    // Keeps errno as the reason, if no write has failed before.
    void noteFailure();

    std::streambuf* watched_;
    bool failed_ = false;
    int reason_ = 0;  // errno right after the first write that failed; 0 where there was none
};

#endif  // CONSOLE_WATCHED_STDOUT_H
