#ifndef TESTS_DEMO_TRANSCRIPT_SHAPE_H
#define TESTS_DEMO_TRANSCRIPT_SHAPE_H

#include <cstddef>
#include <string>
#include <string_view>

// The shape of the story that the demo prints, so that a test knows it without holding the number
// of its visits, kinds or lines. Every visit is an opening line that names the customer and the
// region's shop, then for each kind of kKinds (tests/support/Kinds.h), in order, its request line
// and the four step lines of that region's pizza of that kind, then two empty lines. After the
// last visit come the closing texts: two empty lines, the closing line, two empty lines and the
// prompt, with no newline after it.

inline constexpr std::string_view kClosingLine = "Its pizza party time....... ";
inline constexpr std::string_view kPrompt = "Press enter to end this demonstation...";

// What the demo writes after the two empty lines that end the last visit, the closing line and
// the prompt, as its last two texts.
std::string closingTexts();

// Empty when `transcript` has the shape of the story; else where it first departs from it, in
// words: the visit, the line, what was expected there and what came, and the file to look at.
std::string departureFromTheStory(std::string_view transcript);

// How many lines the pizza steps print in `transcript`: the lines that start with a tab.
std::size_t stepLineCount(std::string_view transcript);

#endif  // TESTS_DEMO_TRANSCRIPT_SHAPE_H
