#ifndef CONSOLE_FINISH_STANDARD_OUTPUT_H
#define CONSOLE_FINISH_STANDARD_OUTPUT_H

#include <string_view>

// The last thing each program does: flushes std::cout, then reads its state, which a write that
// failed anywhere before has left failed. A program whose output could not be written must not
// pass for one whose output was, and the exit status tells the shell.
//
// Returns EXIT_SUCCESS, writing nothing, when std::cout has not failed. Otherwise returns
// EXIT_FAILURE, having written one line on standard error: "<program>: the transcript could not be
// written to standard output", and ": <reason>" where this last flush failed and errno gave a
// reason. A stream that failed before writes nothing more, and most standard libraries do not even
// try this flush on it: then the line carries no reason.
[[nodiscard]] int finishStandardOutput(std::string_view program);

#endif  // CONSOLE_FINISH_STANDARD_OUTPUT_H
