#ifndef TESTS_SUPPORT_KINDS_H
#define TESTS_SUPPORT_KINDS_H

#include <array>
#include <cctype>
#include <string>
#include <string_view>

// The kinds that every shop makes, as they are ordered and printed, in the order of the story.
// This is the one list of kinds in the tests: a new kind is one more word here. Every shop under
// contract is then held to make it, and the story's shape and the pizza classes' names follow.
inline constexpr std::array kKinds{
    std::string_view("cheese"),
    std::string_view("clam"),
    std::string_view("pepperoni"),
    std::string_view("veggie"),
};

// The kind as a class name spells it, with a capital: "clam" is made by ChicagoClamPizza.
inline std::string inClassName(std::string_view kind) {
    std::string name(kind);
    if (!name.empty()) {
        name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    }
    return name;
}

#endif  // TESTS_SUPPORT_KINDS_H
