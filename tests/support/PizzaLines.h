#ifndef TESTS_SUPPORT_PIZZA_LINES_H
#define TESTS_SUPPORT_PIZZA_LINES_H

#include <array>
#include <string>
#include <string_view>

// The lines that pizzas print, composed from their parts, for tests to compare output with.

// The verbs of prepare, bake, cut and box, in the order that an order runs the steps.
inline constexpr std::array<std::string_view, 4> kStepVerbs{
    "Preparing", "Baking", "Cuting", "Boxing"};

// One step line, newline included: "\t<verb> the <region> <kind> pizza.\n".
std::string stepLine(std::string_view verb, std::string_view region, std::string_view kind);

// The four step lines that one order of a pizza prints, in order.
std::string orderLines(std::string_view region, std::string_view kind);

#endif  // TESTS_SUPPORT_PIZZA_LINES_H
