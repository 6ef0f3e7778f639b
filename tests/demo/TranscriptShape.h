#ifndef TESTS_DEMO_TRANSCRIPT_SHAPE_H
#define TESTS_DEMO_TRANSCRIPT_SHAPE_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The transcript that the demo prints, composed from its parts, so that a test knows the shape of
// the story without holding the number of its visits. Every visit is an opening line that names
// the customer and the region's shop, then the same four requests, each followed by the four
// step lines of that region's pizza of that kind, then two empty lines. After the last visit come
// two empty lines, the closing line, two empty lines and the prompt, with no newline after it.

inline constexpr std::string_view kClosingLine = "Its pizza party time....... ";
inline constexpr std::string_view kPrompt = "Press enter to end this demonstation...";

// The opening lines of the visits in `transcript`, without their newlines: its first line, then
// the line that follows each visit, for as long as such a line reads
// "<customer> walks into a <region> Pizza Shop to order some pizzas.".
std::vector<std::string> openingLinesOf(std::string_view transcript);

// The whole transcript of visits that open with `openingLines`, in that order.
std::string transcriptOfVisits(const std::vector<std::string>& openingLines);

// How many lines the pizza steps print in `transcript`: the lines that start with a tab.
std::size_t stepLineCount(std::string_view transcript);

#endif  // TESTS_DEMO_TRANSCRIPT_SHAPE_H
