/*
 * Makes each slip from one owned copy of the word, then drops those that came out equal to it, so
 * every text returned differs from the word.
 */
#include "tests/support/NearMisses.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace {

char capital(char c) {
    // std::toupper is undefined for negative values other than EOF, which a plain char may hold,
    // hence the cast to unsigned char first.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::string capitalInitial(std::string_view word) {
    std::string slipped(word);
    if (!slipped.empty()) {
        slipped.front() = capital(slipped.front());
    }
    return slipped;
}

std::string allCapitals(std::string_view word) {
    std::string slipped(word);
    std::transform(slipped.begin(), slipped.end(), slipped.begin(), capital);
    return slipped;
}

}  // namespace

std::vector<NearMiss> nearMissesOf(std::string_view word) {
    const std::string right(word);
    std::vector<NearMiss> misses{
        {"CapitalInitial", capitalInitial(right)},
        {"AllCapitals", allCapitals(right)},
        {"LeadingSpace", " " + right},
        {"TrailingSpace", right + " "},
        {"TrailingNewline", right + "\n"},
        {"EmbeddedNul", right + std::string(1, '\0')},
        {"Plural", right + "s"},
        {"Prefix", right.substr(0, right.empty() ? 0 : right.size() - 1)},
    };
    // An empty word loses CapitalInitial, AllCapitals and Prefix here, all still empty, and keeps
    // the other five.
    misses.erase(std::remove_if(misses.begin(),
                                misses.end(),
                                [&right](const NearMiss& miss) { return miss.text == right; }),
                 misses.end());
    return misses;
}
