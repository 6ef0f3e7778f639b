/*
 * Splits text at newlines, writes it with escapes and describes the first byte at which two texts
 * part. For that, one comparison finds the length of the common prefix; the line number and line
 * start derived from this prefix hold for both texts, and each side is then quoted from there.
 */
#include "tests/demo/TextLines.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;
constexpr std::array<char, 16> kHexDigits{
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

void appendEscaped(char character, std::string& out) {
    switch (character) {
        case '\t':
            out += "\\t";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '"':
        case '\\':
            out.append(1, '\\').append(1, character);
            return;
        default:
            break;
    }
    // Where char is signed, a byte from 0x80 up would be negative and pass for a control character
    // below 0x20.
    const auto byte = static_cast<unsigned char>(character);
    if (byte < kFirstPrintable || byte == kDelete) {
        // Always two digits: 0x1b is 27, 27 / 16 = 1 and 27 % 16 = 11, which gives \x1b.
        out.append("\\x")
            .append(1, kHexDigits.at(byte / kHexDigits.size()))
            .append(1, kHexDigits.at(byte % kHexDigits.size()));
    } else {
        out += character;
    }
}

// The line of `text` that holds the byte at `at`, from `lineStart`, newline included; "the end"
// when `at` is past the text.
std::string lineAt(std::string_view text, std::size_t lineStart, std::size_t at) {
    if (at >= text.size()) {
        return at == lineStart ? "the end"
                               : escapedInQuotes(text.substr(lineStart)) + " then the end";
    }
    // Searching from `at` is enough, since the common prefix holds no newline between `lineStart`
    // and `at`.
    const std::size_t newline = text.find('\n', at);
    const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
    return escapedInQuotes(text.substr(lineStart, end - lineStart));
}

}  // namespace

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    // "a\nb" gives "a" and "b", "a\n" gives "a" and "", and an empty text gives one empty string.
    for (std::size_t newline = text.find('\n'); newline != std::string_view::npos;
         newline = text.find('\n')) {
        lines.emplace_back(text.substr(0, newline));
        text.remove_prefix(newline + 1);
    }
    lines.emplace_back(text);
    return lines;
}

std::string escapedInQuotes(std::string_view text) {
    std::string out = "\"";
    for (const char character : text) {
        appendEscaped(character, out);
    }
    return out + "\"";
}

std::string firstDifference(std::string_view expected, std::string_view actual) {
    const auto differ =
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const auto at = static_cast<std::size_t>(differ.first - expected.begin());
    // Both sizes count: when one text is a prefix of the other, the comparison reaches the end of
    // the shorter one only.
    if (at == expected.size() && at == actual.size()) {
        return "";
    }
    const std::string_view same = expected.substr(0, at);
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(same.begin(), same.end(), '\n'));
    const std::size_t lastNewline = same.rfind('\n');
    const std::size_t lineStart = lastNewline == std::string_view::npos ? 0 : lastNewline + 1;
    return "line " + std::to_string(line) + ": expected " + lineAt(expected, lineStart, at) +
           ", came " + lineAt(actual, lineStart, at) + " (" + std::to_string(expected.size()) +
           " bytes expected, " + std::to_string(actual.size()) + " came)";
}
