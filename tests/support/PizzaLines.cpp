/*
 * Builds the text of a whole order from one stepLine per verb, in kStepVerbs order.
 */
#include "tests/support/PizzaLines.h"

#include <string>
#include <string_view>

std::string stepLine(std::string_view verb, std::string_view region, std::string_view kind) {
    // With "Baking", "Naples" and "clam" the result is "\tBaking the Naples clam pizza.\n".
    std::string line = "\t";
    line.append(verb).append(" the ").append(region).append(" ").append(kind).append(" pizza.\n");
    return line;
}

std::string orderLines(std::string_view region, std::string_view kind) {
    std::string lines;
    for (const std::string_view verb : kStepVerbs) {
        lines += stepLine(verb, region, kind);
    }
    return lines;
}
