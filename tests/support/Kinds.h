#ifndef TESTS_SUPPORT_KINDS_H
#define TESTS_SUPPORT_KINDS_H

#include <array>
#include <string_view>

// The kinds that every shop makes, as they are ordered and printed, in the order of the story.
// This is the one list of kinds in the tests: a new kind is one more line here. Every shop under
// contract is then held to make it, and the story's shape and the pizza classes' names follow
// (a kind of two words, "four cheese", is FourCheese in a class name: see ClassNames.h).
inline constexpr std::array kKinds{
    std::string_view("cheese"),
    std::string_view("clam"),
    std::string_view("pepperoni"),
    std::string_view("veggie"),
};

#endif  // TESTS_SUPPORT_KINDS_H
