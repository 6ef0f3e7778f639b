#ifndef TESTS_SUPPORT_NEAR_MISSES_H
#define TESTS_SUPPORT_NEAR_MISSES_H

#include <string>
#include <string_view>
#include <vector>

// A word with one slip that a looser comparison than == would let by, and a name for it that
// GoogleTest takes ("AllCapitals").
struct NearMiss {
    std::string label;
    std::string text;
};

// The near misses of a word: its initial a capital, all capitals, a leading or a trailing space, a
// trailing newline, an embedded null character, one letter more, one letter fewer. A slip that
// leaves the word as it was ("New York" with a capital initial) is left out.
std::vector<NearMiss> nearMissesOf(std::string_view word);

#endif  // TESTS_SUPPORT_NEAR_MISSES_H
