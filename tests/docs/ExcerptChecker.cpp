#include "tests/docs/ExcerptChecker.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <ios>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Line = Lines::const_iterator;

// The lines of a file without their line ends, LF or CRLF; nothing when there is no such file.
std::optional<Lines> readLines(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return std::nullopt;
    }
    Lines lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// ----- The lines that a document gives a meaning -----

// The text without the characters of `characters` at its start and at its end.
std::string_view trimmed(std::string_view text, std::string_view characters = " \t") {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// What a comment line `<!-- <opening> ... -->` holds between its two ends, indented by spaces
// alone; nothing when the line is no such comment.
std::optional<std::string_view> commentOpenedBy(std::string_view line, std::string_view opening) {
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    const std::string_view prefix = "<!-- ";
    const std::string_view suffix = "-->";
    if (!startsWith(line, std::string(prefix) + std::string(opening)) || !endsWith(line, suffix) ||
        line.size() < prefix.size() + opening.size() + suffix.size()) {
        return std::nullopt;
    }
    line.remove_prefix(prefix.size() + opening.size());
    line.remove_suffix(suffix.size());
    return line;
}

// The file that a marker `<!-- excerpt: <file> -->` names, empty when it names none; nothing when
// the line is no such marker.
std::optional<std::string> markedFile(const std::string& line) {
    const std::optional<std::string_view> named = commentOpenedBy(line, "excerpt:");
    if (!named) {
        return std::nullopt;
    }
    return std::string(trimmed(*named, " \t\n\v\f\r"));
}

// A marker `<!-- not an excerpt: <why> -->`.
bool isNotAnExcerptMarker(const std::string& line) {
    const std::optional<std::string_view> why = commentOpenedBy(line, "not an excerpt: ");
    return why && why->size() >= 2 && endsWith(*why, " ");
}

bool isSketch(const Lines& block) {
    return !block.empty() && block.front().rfind("// Sketch, not compiled", 0) == 0;
}

bool isCpp(const std::string& language) {
    constexpr std::array<std::string_view, 6> kCpp{"cpp", "c++", "cxx", "cc", "hpp", "h"};
    return std::find(kCpp.begin(), kCpp.end(), language) != kCpp.end();
}

// A line `// ...` or `...` alone, which leaves lines of the file out of an excerpt.
bool isElision(const std::string& line) {
    std::string_view text = line;
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    return text == "..." || text == "// ...";
}

// ----- Fenced blocks -----

// An opening fence: its indentation, its marks (three or more backticks, or tildes), and the
// language it names. What closes its block is a fence of its own character, as long or longer,
// at any indentation.
struct Fence {
    std::string indent;
    std::string marks;
    std::string language;
};

bool closes(std::string_view line, const Fence& fence) {
    const std::string_view marks = trimmed(line);
    return marks.size() >= fence.marks.size() &&
           marks.find_first_not_of(fence.marks.front()) == std::string_view::npos &&
           line.find_first_not_of(' ') == line.find(fence.marks.front());
}

std::optional<Fence> openingFence(const std::string& line) {
    const std::size_t marksStart = std::min(line.find_first_not_of(' '), line.size());
    if (marksStart == line.size() || (line.at(marksStart) != '`' && line.at(marksStart) != '~')) {
        return std::nullopt;
    }
    const std::size_t marksEnd =
        std::min(line.find_first_not_of(line.at(marksStart), marksStart), line.size());
    if (marksEnd - marksStart < 3) {
        return std::nullopt;
    }
    const std::string_view languageCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+#-";
    const std::size_t languageEnd =
        std::min(line.find_first_not_of(languageCharacters, marksEnd), line.size());
    return Fence{line.substr(0, marksStart),
                 line.substr(marksStart, marksEnd - marksStart),
                 line.substr(marksEnd, languageEnd - marksEnd)};
}

// A fenced block: its lines, with the fence's indentation taken off, and the index of its closing
// fence's line in the document, or the document's size when it is never closed.
struct Block {
    Lines lines;
    std::size_t closing;
};

Block blockAfter(const Lines& document, std::size_t opening, const Fence& fence) {
    Block block{{}, opening + 1};
    for (; block.closing < document.size(); ++block.closing) {
        const std::string& line = document.at(block.closing);
        if (closes(line, fence)) {
            break;
        }
        const bool indented = line.compare(0, fence.indent.size(), fence.indent) == 0;
        block.lines.push_back(indented ? line.substr(fence.indent.size()) : line);
    }
    return block;
}

// ----- Excerpts and their files -----

// How many of the piece's first lines stand one after another in the file from `from` on, at most.
std::ptrdiff_t longestStart(Line from, Line fileEnd, Line piece, Line pieceEnd) {
    std::ptrdiff_t longest = 0;
    for (; from != fileEnd; ++from) {
        longest = std::max(longest, std::mismatch(from, fileEnd, piece, pieceEnd).second - piece);
    }
    return longest;
}

// The first line of an excerpt that is not where the excerpt puts it in the file, and the line
// of the file where the search for its piece began.
struct Mismatch {
    Line line;
    Line searchedFrom;
};

std::optional<Mismatch> firstMismatch(const Lines& excerpt, const Lines& file) {
    auto searchFrom = file.begin();
    auto piece = std::find_if_not(excerpt.begin(), excerpt.end(), isElision);
    while (piece != excerpt.end()) {
        const auto pieceEnd = std::find_if(piece, excerpt.end(), isElision);
        const auto found = std::search(searchFrom, file.end(), piece, pieceEnd);
        if (found == file.end()) {
            const std::ptrdiff_t matched = longestStart(searchFrom, file.end(), piece, pieceEnd);
            return Mismatch{piece + matched, searchFrom};
        }
        searchFrom = found + (pieceEnd - piece);
        piece = std::find_if_not(pieceEnd, excerpt.end(), isElision);
    }
    return std::nullopt;
}

// "<document>:<line>", the line given by its index.
std::string at(const std::string& document, std::size_t index) {
    return document + ":" + std::to_string(index + 1);
}

}  // namespace

ExcerptChecker::ExcerptChecker(std::filesystem::path projectDir)
    : projectDir_(std::move(projectDir)) {}

std::vector<std::string> ExcerptChecker::faultsOf(const std::string& document,
                                                  bool mustShowExcerpts) const {
    const std::optional<Lines> read = readLines(projectDir_ / document);
    if (!read) {
        return {document + ": no such document"};
    }
    const Lines& lines = *read;
    std::vector<std::string> faults;
    bool showsAnExcerpt = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<Fence> fence = openingFence(lines.at(i));
        if (!fence) {
            const bool blockFollows = i + 1 < lines.size() && openingFence(lines.at(i + 1));
            if (markedFile(lines.at(i)) && !blockFollows) {
                faults.push_back(at(document, i) +
                                 ": an excerpt marker not followed by a fenced block");
            }
            continue;
        }
        const std::string before = i > 0 ? lines.at(i - 1) : std::string();
        const std::optional<std::string> quoted = markedFile(before);
        if (quoted && quoted->empty()) {
            faults.push_back(at(document, i - 1) + ": an excerpt marker that names no file");
        }
        const Block block = blockAfter(lines, i, *fence);
        if (block.closing == lines.size()) {
            faults.push_back(at(document, i) + ": a fenced block that is never closed");
        } else if (quoted && !quoted->empty()) {
            showsAnExcerpt = true;
            const std::string fault = excerptFault(document, i, *quoted, block.lines);
            if (!fault.empty()) {
                faults.push_back(at(document, i - 1) + ": excerpt of " + *quoted + ": " + fault);
            }
        } else if (!quoted && isCpp(fence->language) && !isSketch(block.lines) &&
                   !isNotAnExcerptMarker(before)) {
            faults.push_back(at(document, i) + ": a cpp block neither marked as an excerpt, nor " +
                             "starting with '// Sketch, not compiled', nor after '<!-- not an " +
                             "excerpt: <why> -->'");
        }
        i = block.closing;
    }
    if (mustShowExcerpts && !showsAnExcerpt) {
        faults.push_back(document + ": no marked excerpt, though this document must show some");
    }
    return faults;
}

std::string ExcerptChecker::excerptFault(const std::string& document, std::size_t opening,
                                         const std::string& quoted,
                                         const std::vector<std::string>& excerpt) const {
    const std::optional<Lines> file = readLines(projectDir_ / quoted);
    if (!file) {
        return "no such file";
    }
    if (std::all_of(excerpt.begin(), excerpt.end(), isElision)) {
        return "shows no line of it";
    }
    const std::optional<Mismatch> mismatch = firstMismatch(excerpt, *file);
    if (!mismatch) {
        return "";
    }
    const auto lineIndex = opening + 1 + static_cast<std::size_t>(mismatch->line - excerpt.begin());
    const auto searchedFrom = static_cast<std::size_t>(mismatch->searchedFrom - file->begin());
    return at(document, lineIndex) + " is not in " + quoted + " where the excerpt puts it " +
           "(searched from its line " + std::to_string(searchedFrom + 1) + " on): '" +
           *mismatch->line + "'";
}
