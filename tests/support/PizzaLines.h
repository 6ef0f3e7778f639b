#ifndef TESTS_SUPPORT_PIZZA_LINES_H
#define TESTS_SUPPORT_PIZZA_LINES_H

#include <string>
#include <string_view>

// The lines that pizzas print, composed from their parts, for tests to compare output with.

// One step line, newline included: "\t<verb> the <region> <kind> pizza.\n".
std::string stepLine(std::string_view verb, std::string_view region, std::string_view kind);

// The step lines that one order of a pizza prints: one for each step of kPizzaSteps, in order.
std::string orderLines(std::string_view region, std::string_view kind);

#endif  // TESTS_SUPPORT_PIZZA_LINES_H
