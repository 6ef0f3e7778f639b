/*
 * Checks a transcript line by line against the story and describes the first place where it
 * departs. One StoryReader is moved through the lines: visits are read for as long as an opening
 * line comes next, then the closing texts, then the end. Its position and the departure it keeps
 * are the state that the steps share. Once a departure is set, no line counts as an opening line
 * and later expectations pass without effect, so the steps simply follow one another and the first
 * message survives.
 */
#include "tests/demo/TranscriptShape.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/demo/TextLines.h"
#include "tests/support/Kinds.h"
#include "tests/support/PizzaLines.h"

namespace {

constexpr std::string_view kWalksInto = " walks into a ";
constexpr std::string_view kShopEnding = " Pizza Shop to order some pizzas.";
constexpr std::string_view kOpeningPattern =
    "\"<customer> walks into a <region> Pizza Shop to order some pizzas.\"";

// Where to look when the story's own lines depart from their shape, and when a step line does.
constexpr std::string_view kStoryIsTold =
    "; demo/main.cpp tells the story, and every visit orders the kinds of kKinds in "
    "tests/support/Kinds.h, in that order";
constexpr std::string_view kStepIsPrinted =
    "; the region's shop in shops/ makes the pizza, and the pizza's class in products/ prints "
    "the line";

// The region whose shop `line` names, if it is an opening line.
std::optional<std::string_view> regionOf(std::string_view line) {
    const std::size_t walksInto = line.find(kWalksInto);
    // There must be at least one character before the phrase and one between it and the ending.
    // The size test also comes before the subtraction below it, which would wrap around for a line
    // shorter than the ending.
    const bool opens = walksInto != std::string_view::npos && walksInto > 0 &&
                       line.size() > walksInto + kWalksInto.size() + kShopEnding.size() &&
                       line.substr(line.size() - kShopEnding.size()) == kShopEnding;
    if (!opens) {
        return std::nullopt;
    }
    const std::size_t start = walksInto + kWalksInto.size();
    // In "Ann walks into a Rome Pizza Shop to order some pizzas." the phrase is found at 3 and
    // `start` is 3 + 14 = 17; the length is 54 - 33 - 17 = 4, "Rome". The result views into
    // `line`, so it must not outlive that text.
    return line.substr(start, line.size() - kShopEnding.size() - start);
}

std::string requestLine(std::string_view kind) {
    return std::string("   I'd like a ").append(kind).append(" pizza");
}

// The lines of a transcript read from the first one on, each checked against what the story
// expects there. The first departure is kept, and every check after it passes without looking.
class StoryReader {
public:
    explicit StoryReader(std::string_view transcript) : lines_(linesOf(transcript)) {}

    [[nodiscard]] const std::string& departure() const {
        return departure_;
    }
    // An empty string stands for no departure; each message begins with "line ", so one that is
    // set is never empty.
    [[nodiscard]] bool departed() const {
        return !departure_.empty();
    }
    [[nodiscard]] bool atOpeningLine() const {
        return !departed() && next_ < lines_.size() && regionOf(lines_.at(next_)).has_value();
    }
    // Needs a line to be left, or at() throws; atOpeningLine() being true ensures that.
    [[nodiscard]] const std::string& nextLine() const {
        return lines_.at(next_);
    }
    void skip() {
        ++next_;
    }

    // The next lines are `expected`, which the message calls `what`, after `context`.
    void expect(const std::vector<std::string>& expected, std::string_view context,
                std::string_view what, std::string_view lookAt) {
        for (const std::string& line : expected) {
            if (departed()) {
                return;
            }
            // On a mismatch `next_` stays at the offending line, which depart() then numbers and
            // quotes.
            if (next_ >= lines_.size() || lines_.at(next_) != line) {
                depart(context, what, lookAt);
                return;
            }
            ++next_;
        }
    }

    // Nothing follows the prompt, not even a newline.
    void expectTheEnd() {
        // The prompt ends without a newline, so it is the last element of `lines_`; a newline
        // after it would add at least an empty one.
        if (departed() || next_ == lines_.size()) {
            return;
        }
        const bool newlineAlone = next_ + 1 == lines_.size() && lines_.at(next_).empty();
        departure_ = "line " + std::to_string(next_) + ": after the prompt expected the end, " +
                     "with no newline after the prompt, came " +
                     (newlineAlone ? "a newline" : "a newline, then " + came());
        departure_.append(kStoryIsTold);
    }

    // Overwrites any departure already kept, so call it only when there is none, as expect() does.
    void depart(std::string_view context, std::string_view what, std::string_view lookAt) {
        departure_ = "line " + std::to_string(next_ + 1) + ": ";
        departure_.append(context).append(" expected ").append(what).append(", came ");
        departure_.append(came()).append(lookAt);
    }

private:
    [[nodiscard]] std::string came() const {
        return next_ < lines_.size() ? escapedInQuotes(lines_.at(next_)) : "the end";
    }

    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::string departure_;
};

// One visit, from its opening line on: `number` from 1.
void readVisit(StoryReader& reader, std::size_t number) {
    // `region` views into this string, which therefore has to live as long as the visit is read.
    const std::string opening = reader.nextLine();
    const std::string_view region = regionOf(opening).value_or("");
    const std::string visit = "visit " + std::to_string(number) + " (" + std::string(region) + ")";
    reader.skip();
    // Names the last part of the visit that was matched, for the message about what should follow;
    // it is replaced after each kind.
    std::string after = visit + ": after " + escapedInQuotes(opening);
    for (const std::string_view kind : kKinds) {
        const std::string request = requestLine(kind);
        reader.expect({request}, after, escapedInQuotes(request), kStoryIsTold);
        for (const std::string_view verb : kStepVerbs) {
            std::string step = stepLine(verb, region, kind);
            step.pop_back();  // its newline
            reader.expect({step},
                          visit + ": in the order of " + escapedInQuotes(request),
                          "the step line " + escapedInQuotes(step),
                          kStepIsPrinted);
        }
        after = visit + ": after " + escapedInQuotes(request) + " and its four step lines";
    }
    // These two empty lines belong to the visit; the closing texts begin with two more of their
    // own.
    reader.expect({"", ""}, after, "two empty lines", kStoryIsTold);
}

}  // namespace

static_assert(kStepVerbs.size() == 4, "the messages speak of four step lines");

std::string closingTexts() {
    // linesOf() splits this into two empty lines, the closing line, two empty lines and the
    // prompt, the same six that departureFromTheStory() expects last.
    return "\n\n" + std::string(kClosingLine) + "\n\n\n" + std::string(kPrompt);
}

std::string departureFromTheStory(std::string_view transcript) {
    StoryReader reader(transcript);
    // With no opening line the departure is set here, so the loop below does not run and its
    // "visit 0" message is never used.
    if (!reader.atOpeningLine()) {
        reader.depart("at the start",
                      "the opening line of the first visit, " + std::string(kOpeningPattern),
                      kStoryIsTold);
    }
    std::size_t visits = 0;
    while (reader.atOpeningLine()) {
        readVisit(reader, ++visits);
    }
    const std::string afterLastVisit = "after the two empty lines that end visit " +
                                       std::to_string(visits) + ", the last one found,";
    // The first empty line of the closing texts is checked by itself, because at this point
    // another visit could come as well and the message has to name both.
    reader.expect({""},
                  afterLastVisit,
                  "the opening line of another visit, " + std::string(kOpeningPattern) +
                      ", or the closing texts: two empty lines, " + escapedInQuotes(kClosingLine) +
                      ", two empty lines and the prompt " + escapedInQuotes(kPrompt),
                  kStoryIsTold);
    // The remaining five lines of the closing texts; once the first has matched, another visit is
    // no longer possible.
    reader.expect({"", std::string(kClosingLine), "", "", std::string(kPrompt)},
                  "after the last visit",
                  "the closing texts: two empty lines, " + escapedInQuotes(kClosingLine) +
                      ", two empty lines and the prompt " + escapedInQuotes(kPrompt),
                  kStoryIsTold);
    reader.expectTheEnd();
    return reader.departure();
}

std::size_t stepLineCount(std::string_view transcript) {
    std::size_t count = 0;
    for (const std::string& line : linesOf(transcript)) {
        // Looks at index 0 alone: a line counts if it starts with a tab, whatever follows, and an
        // empty line does not.
        if (line.rfind('\t', 0) == 0) {
            ++count;
        }
    }
    return count;
}
