#ifndef TESTS_DEMO_TEXT_LINES_H
#define TESTS_DEMO_TEXT_LINES_H

#include <string>
#include <string_view>
#include <vector>

// Texts seen as lines, for comparing what a program printed with what it should have.

// The newline-terminated lines of `text`, without their newlines, then what follows the last
// newline (empty when the text ends with one).
std::vector<std::string> linesOf(std::string_view text);

// `text` in double quotes, with tabs, newlines, carriage returns, quotes, backslashes and other
// control characters written as escapes, so that a failure message shows every byte.
std::string escapedInQuotes(std::string_view text);

// Where `actual` first differs from `expected`, for a failure message: the line number (from 1),
// the line that was expected there and the one that came, newlines shown, and the two sizes.
// Empty when the texts are equal.
std::string firstDifference(std::string_view expected, std::string_view actual);

#endif  // TESTS_DEMO_TEXT_LINES_H
