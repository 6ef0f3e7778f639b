#ifndef TESTS_SUPPORT_KINDS_H
#define TESTS_SUPPORT_KINDS_H

#include <array>
#include <cstddef>
#include <ostream>
#include <string_view>

// A kind as it is ordered and printed, and as its pizza classes are named: both are written as
// the learner chooses them, and neither is made from the other ("four cheese" may be FourCheese,
// as in NYFourCheesePizza, or QuattroFormaggi). The printed name is bytes, compared and shown as
// written.
struct Kind {
    std::string_view printed;
    std::string_view inClassNames;

    // GoogleTest shows a kind of a test's parameters as it is printed, in quotes.
    friend void PrintTo(const Kind& kind, std::ostream* out) {
        *out << '"' << kind.printed << '"';
    }
};

// The kinds that every shop makes, in the order of the story. This is the one list of kinds in the
// tests: a new kind is one more line here. Every shop under contract is then held to make it, and
// every pizza class is held to be named after one of them.
inline constexpr std::array kKindNames{
    Kind{"cheese", "Cheese"},
    Kind{"clam", "Clam"},
    Kind{"pepperoni", "Pepperoni"},
    Kind{"veggie", "Veggie"},
};

// The kinds as printed, in the same order.
inline constexpr auto kKinds = [] {
    std::array<std::string_view, kKindNames.size()> printed{};
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        printed.at(i) = kKindNames.at(i).printed;
    }
    return printed;
}();

#endif  // TESTS_SUPPORT_KINDS_H
