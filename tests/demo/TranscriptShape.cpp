#include "tests/demo/TranscriptShape.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/demo/TextLines.h"
#include "tests/support/PizzaLines.h"

namespace {

constexpr std::array<std::string_view, 4> kKinds{"cheese", "clam", "pepperoni", "veggie"};
constexpr std::string_view kWalksInto = " walks into a ";
constexpr std::string_view kShopEnding = " Pizza Shop to order some pizzas.";
constexpr std::string_view kEndOfVisit = "\n\n";

// The opening line, each request with its four step lines, and the two empty lines.
constexpr std::size_t kLinesPerVisit = 1 + (kKinds.size() * (1 + kStepVerbs.size())) + 2;

// The region whose shop `line` names, if it is an opening line.
std::optional<std::string_view> regionOf(std::string_view line) {
    const std::size_t walksInto = line.find(kWalksInto);
    const bool opens = walksInto != std::string_view::npos && walksInto > 0 &&
                       line.size() > walksInto + kWalksInto.size() + kShopEnding.size() &&
                       line.substr(line.size() - kShopEnding.size()) == kShopEnding;
    if (!opens) {
        return std::nullopt;
    }
    const std::size_t start = walksInto + kWalksInto.size();
    return line.substr(start, line.size() - kShopEnding.size() - start);
}

std::string visitOf(std::string_view openingLine) {
    const std::string_view region = regionOf(openingLine).value_or("");
    std::string visit(openingLine);
    visit += '\n';
    for (const std::string_view kind : kKinds) {
        visit.append("   I'd like a ").append(kind).append(" pizza\n");
        visit += orderLines(region, kind);
    }
    return visit.append(kEndOfVisit);
}

}  // namespace

std::vector<std::string> openingLinesOf(std::string_view transcript) {
    const std::vector<std::string> lines = linesOf(transcript);
    std::vector<std::string> openings;
    for (std::size_t at = 0; at < lines.size() && regionOf(lines.at(at)); at += kLinesPerVisit) {
        openings.push_back(lines.at(at));
    }
    return openings;
}

std::string transcriptOfVisits(const std::vector<std::string>& openingLines) {
    std::string transcript;
    for (const std::string& openingLine : openingLines) {
        transcript += visitOf(openingLine);
    }
    transcript.append("\n\n").append(kClosingLine).append("\n");
    return transcript.append("\n\n").append(kPrompt);
}

std::size_t stepLineCount(std::string_view transcript) {
    std::size_t count = 0;
    for (const std::string& line : linesOf(transcript)) {
        if (line.rfind('\t', 0) == 0) {
            ++count;
        }
    }
    return count;
}
