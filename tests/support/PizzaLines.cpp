/*
 * Composes the expected output from the verbs of kPizzaSteps, so a step added to that list needs
 * no change here.
 */
#include "tests/support/PizzaLines.h"

#include <string>
#include <string_view>

#include "tests/support/PizzaSteps.h"

std::string stepLine(std::string_view verb, std::string_view region, std::string_view kind) {
    // Appended piece by piece, as std::string_view has no operator+.
    std::string line = "\t";
    line.append(verb).append(" the ").append(region).append(" ").append(kind).append(" pizza.\n");
    return line;
}

std::string orderLines(std::string_view region, std::string_view kind) {
    std::string lines;
    for (const pizza_steps::Step& step : kPizzaSteps) {
        lines += stepLine(step.verb, region, kind);
    }
    return lines;
}
