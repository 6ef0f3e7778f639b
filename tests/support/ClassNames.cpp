#include "tests/support/ClassNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace {

// ----- UTF-8 -----

// A code point and the number of bytes that it takes; none for bytes that are not UTF-8.
struct CodePoint {
    char32_t value;
    std::size_t length;
};

constexpr unsigned kLeadOfTwo = 0xC0U;    // 110xxxxx
constexpr unsigned kLeadOfThree = 0xE0U;  // 1110xxxx
constexpr unsigned kLeadOfFour = 0xF0U;   // 11110xxx
constexpr unsigned kPastLeads = 0xF8U;
constexpr unsigned kAscii = 0x80U;
constexpr unsigned kFollowerMask = 0xC0U;  // a following byte is 10xxxxxx
constexpr unsigned kFollowerBits = 6U;
constexpr unsigned kFollowerValue = 0x3FU;

std::size_t lengthFromLead(unsigned lead) {
    if (lead < kAscii) {
        return 1;
    }
    if (lead < kLeadOfTwo || lead >= kPastLeads) {
        return 0;
    }
    if (lead < kLeadOfThree) {
        return 2;
    }
    return lead < kLeadOfFour ? 3 : 4;
}

CodePoint codePointAt(std::string_view text, std::size_t at) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text.at(i)); };
    const std::size_t length = lengthFromLead(byte(at));
    if (length == 0 || at + length > text.size()) {
        return {0, 0};
    }
    // The lead byte keeps 7 bits of the value alone, 5 of two bytes, 4 of three, 3 of four.
    constexpr unsigned kBitsOfALeadAlone = 7U;
    const auto leadBits = length == 1 ? kBitsOfALeadAlone : 6U - static_cast<unsigned>(length);
    char32_t value = byte(at) & ((1U << leadBits) - 1U);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned follower = byte(at + i);
        if ((follower & kFollowerMask) != kAscii) {
            return {0, 0};
        }
        value = (value << kFollowerBits) | (follower & kFollowerValue);
    }
    return {value, length};
}

// ----- The rule -----

bool isSeparator(char32_t c) {
    constexpr char32_t kTypographicApostrophe = 0x2019;  // ’
    return c == U' ' || c == U'-' || c == U'\'' || c == U'.' || c == kTypographicApostrophe;
}

bool isAsciiLetterOrDigit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

// Letters without their accents, one a code point from the first of each row on: '-' where the
// code point is no letter (× and ÷), '+' where it is written with two letters (kTwoLetters).
constexpr std::array<std::pair<char32_t, std::string_view>, 6> kUnaccented{{
    {0xC0,
     "AAAAAA+CEEEEIIII"           // ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ
     "DNOOOOO-OUUUUY++"           // ÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß
     "aaaaaa+ceeeeiiii"           // àáâãäåæçèéêëìíîï
     "dnooooo-ouuuuy+y"           // ðñòóôõö÷øùúûüýþÿ
     "AaAaAaCcCcCcCcDd"           // ĀāĂăĄąĆćĈĉĊċČčĎď
     "DdEeEeEeEeEeGgGg"           // ĐđĒēĔĕĖėĘęĚěĜĝĞğ
     "GgGgHhHhIiIiIiIi"           // ĠġĢģĤĥĦħĨĩĪīĬĭĮį
     "Ii++JjKkkLlLlLlL"           // İıĲĳĴĵĶķĸĹĺĻļĽľĿ
     "lLlNnNnNnnNnOoOo"           // ŀŁłŃńŅņŇňŉŊŋŌōŎŏ
     "Oo++RrRrRrSsSsSs"           // ŐőŒœŔŕŖŗŘřŚśŜŝŞş
     "SsTtTtTtUuUuUuUu"           // ŠšŢţŤťŦŧŨũŪūŬŭŮů
     "UuUuWwYyYZzZzZzs"},         // ŰűŲųŴŵŶŷŸŹźŻżŽžſ
    {0x1A0, "Oo"},                // Ơơ
    {0x1AF, "Uu"},                // Ưư
    {0x1CD, "AaIiOoUuUuUuUuUu"},  // ǍǎǏǐǑǒǓǔǕǖǗǘǙǚǛǜ
    {0x218, "SsTt"},              // ȘșȚț
    {0x1EA0,
     "AaAaAaAaAaAaAaAa"  // ẠạẢảẤấẦầẨẩẪẫẬậẮắ
     "AaAaAaAaEeEeEeEe"  // ẰằẲẳẴẵẶặẸẹẺẻẼẽẾế
     "EeEeEeEeIiIiOoOo"  // ỀềỂểỄễỆệỈỉỊịỌọỎỏ
     "OoOoOoOoOoOoOoOo"  // ỐốỒồỔổỖỗỘộỚớỜờỞở
     "OoOoUuUuUuUuUuUu"  // ỠỡỢợỤụỦủỨứỪừỬửỮữ
     "UuYyYyYyYy"},      // ỰựỲỳỴỵỶỷỸỹ
}};

// The letters written with two.
constexpr std::array<std::pair<char32_t, std::string_view>, 9> kTwoLetters{{
    {0xC6, "AE"},   // Æ
    {0xDE, "Th"},   // Þ
    {0xDF, "ss"},   // ß
    {0xE6, "ae"},   // æ
    {0xFE, "th"},   // þ
    {0x132, "IJ"},  // Ĳ
    {0x133, "ij"},  // ĳ
    {0x152, "OE"},  // Œ
    {0x153, "oe"},  // œ
}};

// Accents written after their letter (a "combining" code point), as some keyboards and file
// systems write them: the letter is already there, the accent comes off.
constexpr char32_t kFirstCombiningAccent = 0x300;
constexpr char32_t kLastCombiningAccent = 0x36F;

// What the code point is in a class name: itself for a letter or digit of ASCII, its letter or
// letters without the accent, or nothing for an accent of its own; nullopt for anything else.
std::optional<std::string> unaccented(char32_t c) {
    if (isAsciiLetterOrDigit(c)) {
        return std::string(1, static_cast<char>(c));
    }
    if (c >= kFirstCombiningAccent && c <= kLastCombiningAccent) {
        return std::string();
    }
    for (const auto& [codePoint, letters] : kTwoLetters) {
        if (c == codePoint) {
            return std::string(letters);
        }
    }
    for (const auto& [first, letters] : kUnaccented) {
        if (c >= first && c - first < letters.size()) {
            const char letter = letters.at(c - first);
            if (letter == '-' || letter == '+') {
                return std::nullopt;
            }
            return std::string(1, letter);
        }
    }
    return std::nullopt;
}

// The words of the printed name by the rule, without accents; nullopt when the rule cannot take
// the name.
std::optional<std::vector<std::string>> wordsOf(std::string_view printed) {
    std::vector<std::string> words(1);
    for (std::size_t at = 0; at < printed.size();) {
        const CodePoint c = codePointAt(printed, at);
        if (c.length == 0) {
            return std::nullopt;
        }
        at += c.length;
        if (isSeparator(c.value)) {
            if (!words.back().empty()) {
                words.emplace_back();
            }
            continue;
        }
        const std::optional<std::string> letters = unaccented(c.value);
        if (!letters) {
            return std::nullopt;
        }
        words.back() += *letters;
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    if (words.empty()) {
        return std::nullopt;
    }
    return words;
}

char inCapitals(char c) {
    constexpr char kToCapital = 'a' - 'A';
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - kToCapital) : c;
}

// Letters, digits and '_' of ASCII, and not a digit first.
bool isPlainIdentifier(std::string_view name) {
    const auto inIdentifier = [](char c) {
        return isAsciiLetterOrDigit(static_cast<unsigned char>(c)) || c == '_';
    };
    const bool startsWithDigit = !name.empty() && name.front() >= '0' && name.front() <= '9';
    return !name.empty() && !startsWithDigit && std::all_of(name.begin(), name.end(), inIdentifier);
}

// The words joined, each but the first (and the first too, if so asked) with a capital.
std::string joined(const std::vector<std::string>& words, bool firstWithACapital) {
    std::string name;
    for (const std::string& word : words) {
        name += name.empty() && !firstWithACapital ? word.front() : inCapitals(word.front());
        name += word.substr(1);
    }
    return name;
}

}  // namespace

std::string inClassName(std::string_view printed) {
    const std::optional<std::vector<std::string>> words = wordsOf(printed);
    return words ? joined(*words, true) : std::string();
}

std::string testNameOf(std::string_view printed) {
    if (const std::optional<std::vector<std::string>> words = wordsOf(printed)) {
        return joined(*words, false);
    }
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    constexpr unsigned kBitsOfAHexDigit = 4U;
    constexpr unsigned kHexDigitValue = 0xFU;
    std::string name = "x";
    for (const char c : printed) {
        const auto byte = static_cast<unsigned char>(c);
        name += kHexDigits.at(byte >> kBitsOfAHexDigit);
        name += kHexDigits.at(byte & kHexDigitValue);
    }
    return name;
}

std::string testNameIn(const std::vector<std::string_view>& table, std::string_view name) {
    std::string testName = testNameOf(name);
    const bool shared = std::any_of(table.begin(), table.end(), [&](std::string_view other) {
        return other != name && testNameOf(other) == testName;
    });
    if (shared) {
        const auto place = std::find(table.begin(), table.end(), name) - table.begin();
        testName += "_" + std::to_string(place + 1);
    }
    return testName;
}

#if __has_include(<cxxabi.h>)
// GCC and Clang name the class as the linker sees it ("16ChicagoPizzaShop"), which the C++ ABI's
// own function turns back into the code's.
std::string classNameOf(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? std::string(demangled.get()) : std::string(type.name());
}
#else
// MSVC names the kind of class first ("class ChicagoPizzaShop").
std::string classNameOf(const std::type_info& type) {
    std::string_view name = type.name();
    for (const std::string_view kind : {"class ", "struct "}) {
        if (name.substr(0, kind.size()) == kind) {
            name.remove_prefix(kind.size());
        }
    }
    return std::string(name);
}
#endif

std::string_view classOfUnit(std::string_view unit) {
    return unit.substr(unit.rfind('/') + 1);
}

std::string_view folderOfUnit(std::string_view unit) {
    const std::size_t slash = unit.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : unit.substr(0, slash);
}

std::string_view unitOfClass(std::string_view className,
                             const std::vector<std::string_view>& units) {
    const auto found = std::find_if(units.begin(), units.end(), [className](std::string_view unit) {
        return classOfUnit(unit) == className;
    });
    return found != units.end() ? *found : std::string_view();
}

std::string classNameFault(const std::string& name, const std::vector<std::string_view>& units) {
    if (isPlainIdentifier(name)) {
        return {};
    }
    const std::string byTheRule = inClassName(name);
    std::string_view unit = unitOfClass(name, units);
    if (unit.empty()) {
        unit = unitOfClass(byTheRule, units);
    }
    const std::string header = unit.empty() ? "its header" : std::string(unit) + ".h";
    return "\n  the class " + name + ", in " + header +
           (byTheRule.empty() ? std::string() : ": by the rule, " + byTheRule);
}

namespace {

// Runs the check of the names, as GoogleTest sets up its environment before the first test.
class NamesThatTheRuleTakes final : public ::testing::Environment {
public:
    explicit NamesThatTheRuleTakes(std::string (*faults)()) : faults_(faults) {}

    void SetUp() override {
        const std::string faults = faults_();
        if (!faults.empty()) {
            std::cerr << "Names that the rule for class names cannot take:" << faults << '\n'
                      << kNameRule << "\nChange each of them where it is written.\n";
            std::exit(EXIT_FAILURE);
        }
    }

private:
    std::string (*faults_)();
};

}  // namespace

bool checkNamesBeforeTheFirstTest(std::string (*faults)()) {
    // GoogleTest owns the environment.
    ::testing::AddGlobalTestEnvironment(
        new NamesThatTheRuleTakes(faults));  // NOLINT(*-owning-memory)
    return true;
}
