#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeinfo>  // NOLINT(misc-include-cleaner): typeid needs it
#include <vector>

#include "tests/support/ClassNames.h"

// A class of the global namespace, as the program's classes are.
class ClassNamesProbe {};  // NOLINT(misc-use-internal-linkage): named without a namespace

namespace {

struct Printed {
    std::string_view name;
    std::string_view inClassName;  // empty: the rule cannot take it
};

// The rule's own examples, a name of each kind of accent and separator, and names that it
// cannot take.
TEST(ClassNames, AreWrittenByTheRule) {
    const std::vector<Printed> names{
        {"São Paulo", "SaoPaulo"},
        {"Wilkes-Barre", "WilkesBarre"},
        {"L'Aquila", "LAquila"},
        {"L’Aquila", "LAquila"},
        {"Salt Lake City", "SaltLakeCity"},
        {"St. Louis", "StLouis"},
        {"four cheese", "FourCheese"},
        {"piña colada", "PinaColada"},
        {"wilkes-style", "WilkesStyle"},
        {"Zürich", "Zurich"},
        {"Kraków", "Krakow"},
        {"Straße", "Strasse"},
        {"Hà Nội", "HaNoi"},
        {"Łódź", "Lodz"},
        {"Brașov", "Brasov"},
        {"Dǎlǐ", "Dali"},
        {"Sa\u0303o Paulo", "SaoPaulo"},  // the accent written after its letter
        {"4 cheese", "4Cheese"},
        {"pizza #1", ""},
        {"東京", ""},
        {"fish_and_chips", ""},
        {"\xC3", ""},  // not UTF-8: a lead byte without the byte that follows it
        {"", ""},
        {" - ", ""},
    };
    for (const Printed& printed : names) {
        EXPECT_EQ(inClassName(printed.name), printed.inClassName) << printed.name;
    }
}

TEST(ClassNames, InTestNamesKeepTheFirstLetterAndAreAlwaysTaken) {
    EXPECT_EQ(testNameOf("New York"), "NewYork");
    EXPECT_EQ(testNameOf("four cheese"), "fourCheese");
    EXPECT_EQ(testNameOf("São Paulo"), "SaoPaulo");
    EXPECT_EQ(testNameOf("東京"), "xe69db1e4baac");
    EXPECT_EQ(testNameOf("a#"), "x6123");
}

TEST(ClassNames, InTestNamesOfATableAreEachItsOwn) {
    const std::vector<std::string_view> table{"cheese", "four cheese", "four-cheese"};
    EXPECT_EQ(testNameIn(table, "cheese"), "cheese");
    EXPECT_EQ(testNameIn(table, "four cheese"), "fourCheese_2");
    EXPECT_EQ(testNameIn(table, "four-cheese"), "fourCheese_3");
}

TEST(ClassNames, AreShownAsTheCodeWritesThem) {
    EXPECT_EQ(classNameOf(typeid(ClassNamesProbe)), "ClassNamesProbe");
}

TEST(ClassNames, BeyondASCIINameTheirHeaderAndTheRulesName) {
    const std::vector<std::string_view> units{"shops/NYPizzaShop", "shops/SaoPauloPizzaShop"};
    EXPECT_EQ(classNameFault("NYPizzaShop", units), "");
    EXPECT_EQ(classNameFault("SãoPauloPizzaShop", units),
              "\n  the class SãoPauloPizzaShop, in shops/SaoPauloPizzaShop.h: by the rule, "
              "SaoPauloPizzaShop");
}

TEST(ClassNames, AreFoundByTheirUnits) {
    const std::vector<std::string_view> units{"products/NYCheesePizza",
                                              "tests/shops/naples/Naples"};
    EXPECT_EQ(unitOfClass("Naples", units), "tests/shops/naples/Naples");
    EXPECT_EQ(unitOfClass("Cheese", units), "");
    EXPECT_EQ(classOfUnit("products/NYCheesePizza"), "NYCheesePizza");
    EXPECT_EQ(folderOfUnit("tests/shops/naples/Naples"), "tests/shops/naples");
}

}  // namespace
