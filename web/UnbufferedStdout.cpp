// Linked into both programs when they are built for the browser: standard output without a buffer
// of its own, so that each text reaches the page when the program writes it, not when a later
// std::endl flushes it. The page can then tell which of the program's calls wrote which line. The
// bytes, and their order, are the same as with a buffer.

#include <cstdio>

namespace {

// Before main, and before any output: setvbuf must come first on a stream.
const int kUnbuffered = std::setvbuf(stdout, nullptr, _IONBF, 0);

}  // namespace
