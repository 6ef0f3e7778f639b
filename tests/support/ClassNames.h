#ifndef TESTS_SUPPORT_CLASS_NAMES_H
#define TESTS_SUPPORT_CLASS_NAMES_H

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// The names of classes, as the tests make, read and show them.

// The one rule by which a name as it is printed (a region, a kind) is written in class, file and
// include-guard names, as a message states it.
inline constexpr std::string_view kNameRule =
    "A printed name is written in class, file and include-guard names by one rule: its words, "
    "split at spaces, hyphens, apostrophes and full stops, with the accents taken off their "
    "letters, each begin with a capital and are joined (\"São Paulo\": SaoPaulo, \"four "
    "cheese\": FourCheese, \"L'Aquila\": LAquila). So a name holds only Latin letters, with or "
    "without accents, digits and those separators, and a class name does not begin with a digit.";

// The printed name by that rule: "four cheese" is FourCheese, "piña colada" PinaColada; empty
// when the rule cannot take the name.
std::string inClassName(std::string_view printed);

// A name for a test of the printed name that GoogleTest takes: the name as the rule writes it,
// but for its first letter, which stays as written ("four cheese": fourCheese, "New York":
// NewYork); for a name that the rule cannot take, 'x' and its bytes in hexadecimal.
std::string testNameOf(std::string_view printed);

// testNameOf the name, one of a table's names, followed by '_' and its place in the table where
// another name of the table has the same test name: so every name of the table has its own.
std::string testNameIn(const std::vector<std::string_view>& table, std::string_view name);

// The class's name as the code writes it ("ChicagoPizzaShop"), whatever the compiler's own
// spelling of it.
std::string classNameOf(const std::type_info& type);

// ----- Where a class is -----

// CMake lists the classes of a library for a test (cmake/LibraryClasses.cmake) as their source
// units, named from the project's root without ".cpp": "shops/ChicagoPizzaShop".

// The class of a unit: "ChicagoPizzaShop".
std::string_view classOfUnit(std::string_view unit);

// The folder of a unit: "shops".
std::string_view folderOfUnit(std::string_view unit);

// The unit of the class among those listed, or empty.
std::string_view unitOfClass(std::string_view className,
                             const std::vector<std::string_view>& units);

// ----- Names that the rule cannot take -----

// A line for the message below about a class whose name is more than letters, digits and '_' of
// ASCII, with the header that declares it (the unit listed under its name, or under the name that
// the rule makes of it); empty for a class named as every compiler, file system and test name
// takes it.
std::string classNameFault(const std::string& name, const std::vector<std::string_view>& units);

// Has GoogleTest call `faults` before the first test, and end the program with one message if
// they are not empty: the faults, one a line (each as "\n  " and the fault), and the rule. For the
// names of a test program's tables: every test of a name that breaks the rule would fail for
// that one reason. Returns true, so that it can initialize a constant.
bool checkNamesBeforeTheFirstTest(std::string (*faults)());

#endif  // TESTS_SUPPORT_CLASS_NAMES_H
