#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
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
        text += line + " ";
    }
    return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

// The heading of each slide, in order, as Marp splits them: at a line "---" outside a fenced
// block, after the front matter; a slide's heading is its first line that starts with "#".
std::vector<std::string> slideHeadings() {
    const std::vector<std::string> lines = linesOf(kSlides);
    static const std::regex fence(R"( *(```|~~~).*)");
    static const std::regex heading("#+ (.*)");
    auto line = lines.begin();
    if (line != lines.end() && *line == "---") {
        line = std::find(std::next(line), lines.end(), "---");
        line = line == lines.end() ? line : std::next(line);
    }
    std::vector<std::string> headings(1);
    bool inFence = false;
    for (; line != lines.end(); ++line) {
        std::smatch match;
        if (std::regex_match(*line, fence)) {
            inFence = !inFence;
        } else if (!inFence && *line == "---") {
            headings.emplace_back();
        } else if (!inFence && headings.back().empty() && std::regex_match(*line, match, heading)) {
            headings.back() = match.str(1);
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

// The parts of the plan, from its table's last column: "5 to 9: *first* to *last*", or
// "1 and 2: *first*, *second*", or "10: *heading*".
std::vector<PlannedPart> plannedParts() {
    static const std::regex slides(R"(\| (\d+)(?: (?:to|and) (\d+))?: (\*[^|]*\*) \|)");
    static const std::regex italics(R"(\*([^*]+)\*)");
    std::vector<PlannedPart> parts;
    for (const std::string& line : linesOf(kLesson)) {
        std::smatch match;
        if (!std::regex_search(line, match, slides)) {
            continue;
        }
        PlannedPart part{line, {std::stoul(match.str(1))}, {}};
        if (const std::string last = match.str(2); !last.empty()) {
            part.numbers.push_back(std::stoul(last));
        }
        const std::string named = match.str(3);
        for (std::sregex_iterator it(named.begin(), named.end(), italics), end; it != end; ++it) {
            part.headings.push_back(it->str(1));
        }
        parts.push_back(part);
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
    static const std::regex question(R"(- (\*\*Ask:\*\* [^?]*\?))");
    std::size_t asked = 0;
    for (std::sregex_iterator it(lesson.begin(), lesson.end(), question), end; it != end; ++it) {
        ++asked;
        EXPECT_NE(slides.find(it->str(1)), std::string::npos)
            << kSlides << " does not ask, in the lesson's words: " << it->str(1);
    }
    EXPECT_GT(asked, 0U) << kLesson << " marks no question **Ask:**";
}

}  // namespace
