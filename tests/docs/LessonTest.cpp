#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lesson's plan and its questions, held to the slides that a teacher projects: each part of
// the plan names its first and last slide by number and by heading, and each question that the
// lesson marks **Ask:** stands in the slides in the same words.
namespace {

constexpr const char* kLesson = "docs/lesson.md";
constexpr const char* kSlides = "docs/slides.md";

std::vector<std::string> linesOf(const std::string& document) {
    std::ifstream file(std::string(PIZZA_PROJECT_DIR) + "/" + document);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// The document's text with every run of white space, line ends among them, made one space.
std::string flowed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        for (const char c : line + " ") {
            const bool space = c == ' ' || c == '\t';
            if (!space || text.empty() || text.back() != ' ') {
                text += space ? ' ' : c;
            }
        }
    }
    return text;
}

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// A fence of a code block, indented by spaces alone.
bool isFence(std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    return startsWith(line, "```") || startsWith(line, "~~~");
}

// The text of a heading line ("## The story": "The story"); empty for any other line.
std::string headingOf(const std::string& line) {
    const std::size_t text = line.find_first_not_of('#');
    if (text == 0 || text == std::string::npos || line.at(text) != ' ') {
        return "";
    }
    return line.substr(text + 1);
}

// The heading of each slide, in order, as Marp splits them: at a line "---" outside a fenced
// block, after the front matter; a slide's heading is its first line that starts with "#".
std::vector<std::string> slideHeadings() {
    const std::vector<std::string> lines = linesOf(kSlides);
    auto line = lines.begin();
    if (line != lines.end() && *line == "---") {
        line = std::find(std::next(line), lines.end(), "---");
        line = line == lines.end() ? line : std::next(line);
    }
    std::vector<std::string> headings(1);
    bool inFence = false;
    for (; line != lines.end(); ++line) {
        if (isFence(*line)) {
            inFence = !inFence;
        } else if (!inFence && *line == "---") {
            headings.emplace_back();
        } else if (!inFence && headings.back().empty()) {
            headings.back() = headingOf(*line);
        }
    }
    return headings;
}

// A part of the plan: the slides it names by number, the first and the last, and their headings.
struct PlannedPart {
    std::string row;
    std::vector<std::size_t> numbers;
    std::vector<std::string> headings;
};

// The number at the start of the text, taken off it; nothing where it starts with no digit.
std::optional<std::size_t> takeNumber(std::string_view& text) {
    const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    if (digits == 0) {
        return std::nullopt;
    }
    const std::size_t number = std::stoul(std::string(text.substr(0, digits)));
    text.remove_prefix(digits);
    return number;
}

// The texts in italics, *like this*, one after the other.
std::vector<std::string> italicsOf(std::string_view text) {
    std::vector<std::string> italics;
    for (std::size_t start = text.find('*'); start != std::string_view::npos;) {
        const std::size_t end = text.find('*', start + 1);
        if (end == std::string_view::npos) {
            break;
        }
        if (end > start + 1) {
            italics.emplace_back(text.substr(start + 1, end - start - 1));
            start = text.find('*', end + 1);
        } else {
            start = end;
        }
    }
    return italics;
}

// A cell of the plan's last column: "5 to 9: *first* to *last*", or "1 and 2: *first*,
// *second*", or "10: *heading*"; nothing for any other cell.
std::optional<PlannedPart> partIn(std::string_view cell, const std::string& row) {
    PlannedPart part{row, {}, {}};
    const std::optional<std::size_t> first = takeNumber(cell);
    if (!first) {
        return std::nullopt;
    }
    part.numbers.push_back(*first);
    for (const std::string_view joint : {" to ", " and "}) {
        if (startsWith(cell, joint)) {
            cell.remove_prefix(joint.size());
            const std::optional<std::size_t> last = takeNumber(cell);
            if (!last) {
                return std::nullopt;
            }
            part.numbers.push_back(*last);
            break;
        }
    }
    if (!startsWith(cell, ": *") || cell.back() != '*') {
        return std::nullopt;
    }
    part.headings = italicsOf(cell);
    return part;
}

// The parts of the plan, each from a cell of its table's rows.
std::vector<PlannedPart> plannedParts() {
    std::vector<PlannedPart> parts;
    for (const std::string& line : linesOf(kLesson)) {
        for (std::size_t bar = line.find("| "); bar != std::string::npos;) {
            const std::size_t next = line.find(" |", bar + 2);
            if (next == std::string::npos) {
                break;
            }
            if (auto part = partIn(std::string_view(line).substr(bar + 2, next - bar - 2), line)) {
                parts.push_back(*part);
                break;
            }
            bar = line.find("| ", next + 1);
        }
    }
    return parts;
}

// What is wrong with the part's slides, as the plan names them, when the part should start at
// slide `first`; empty when nothing is.
std::string faultOf(const PlannedPart& part, const std::vector<std::string>& headings,
                    std::size_t first) {
    if (part.numbers.size() != part.headings.size()) {
        return "names " + std::to_string(part.numbers.size()) + " slides by number and " +
               std::to_string(part.headings.size()) + " by heading";
    }
    if (part.numbers.front() != first) {
        return "starts at slide " + std::to_string(part.numbers.front()) + ", not at slide " +
               std::to_string(first) + ": it leaves out or repeats slides";
    }
    for (std::size_t i = 0; i < part.numbers.size(); ++i) {
        const std::size_t number = part.numbers.at(i);
        if (number == 0 || number > headings.size()) {
            return "names slide " + std::to_string(number) + ", and " + kSlides + " has " +
                   std::to_string(headings.size());
        }
        if (headings.at(number - 1) != part.headings.at(i)) {
            return "names slide " + std::to_string(number) + " *" + part.headings.at(i) +
                   "*, whose heading is *" + headings.at(number - 1) + "*";
        }
    }
    return "";
}

TEST(Lesson, PlanNamesEachPartsSlidesByNumberAndHeading) {
    const std::vector<std::string> headings = slideHeadings();
    const std::vector<PlannedPart> parts = plannedParts();
    ASSERT_FALSE(parts.empty()) << kLesson << ": no row of the plan names its slides";
    std::size_t first = 1;
    for (const PlannedPart& part : parts) {
        EXPECT_EQ(faultOf(part, headings, first), "") << part.row;
        first = part.numbers.back() + 1;
    }
    EXPECT_EQ(first, headings.size() + 1) << kLesson << ": the plan leaves out the last slides";
}

TEST(Lesson, EachQuestionToAskStandsInTheSlides) {
    const std::string lesson = flowed(linesOf(kLesson));
    const std::string slides = flowed(linesOf(kSlides));
    // A question to ask is an item of a list, from its mark to its question mark.
    const std::string mark = "- **Ask:** ";
    std::size_t asked = 0;
    for (std::size_t item = lesson.find(mark); item != std::string::npos;) {
        const std::size_t end = lesson.find('?', item);
        if (end == std::string::npos) {
            break;
        }
        ++asked;
        const std::string question = lesson.substr(item + 2, end + 1 - item - 2);
        EXPECT_NE(slides.find(question), std::string::npos)
            << kSlides << " does not ask, in the lesson's words: " << question;
        item = lesson.find(mark, end);
    }
    EXPECT_GT(asked, 0U) << kLesson << " marks no question **Ask:**";
}

}  // namespace
