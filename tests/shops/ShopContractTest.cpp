#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "products/Pizza.h"
#include "shops/CaliforniaPizzaShop.h"
#include "shops/ChicagoPizzaShop.h"
#include "shops/NYPizzaShop.h"
#include "shops/PizzaShop.h"
#include "tests/shops/ShopPromises.h"
#include "tests/shops/naples/NaplesPizzaShop.h"
#include "tests/support/ClassNames.h"
#include "tests/support/Kinds.h"
#include "tests/support/PizzaLines.h"
#include "tests/support/StdoutRecorder.h"

// The promises that every shop keeps, whatever its region:
//   - each kind of kKinds makes a pizza of the shop's own class for that kind, named after the
//     shop's region and the kind (SeattlePizzaShop makes a SeattleClamPizza for "clam"), and its
//     order prints exactly that pizza's four step lines and nothing else;
//   - a word that is not a kind, however near one, makes nothing and prints nothing;
//   - every order makes a new pizza, and a shop keeps nothing from one order to the next.
// A shop is put under this contract by one entry in kShopsUnderContract, which names the shop
// and its region; the entry also checks, as it compiles, the promises of ShopPromises.h. Every
// shop that the shops library builds must have one.
namespace {

struct ShopUnderContract {
    std::string_view region;  // as its pizzas print it
    const std::type_info* shopClass;
    std::unique_ptr<PizzaShop> (*open)();
};

template <typename Shop>
std::unique_ptr<PizzaShop> open() {
    return std::make_unique<Shop>();
}

template <typename Shop>
constexpr ShopUnderContract shop(std::string_view region) {
    shop_promises::checkShopPromises<Shop>();
    return {region, &typeid(Shop), &open<Shop>};
}

constexpr std::array kShopsUnderContract{
    shop<NYPizzaShop>("New York"),
    shop<ChicagoPizzaShop>("Chicago"),
    shop<CaliforniaPizzaShop>("California"),
    shop<NaplesPizzaShop>("Naples"),
};

// ----- Where the classes are -----

// The shops that the shops library builds; and the Naples shop and pizzas, written outside it
// (as CMake lists them: tests/shops/CMakeLists.txt).
std::vector<std::string_view> shopsOfTheLibrary() {
    return {PIZZA_SHOPS_CLASSES};
}
std::vector<std::string_view> naplesClasses() {
    return {PIZZA_NAPLES_CLASSES};
}

std::string nameOf(const ShopUnderContract& shop) {
    return classNameOf(*shop.shopClass);
}

// The source unit of the shop, as "shops/ChicagoPizzaShop", or empty for a shop that CMake does
// not list.
std::string_view unitOf(const ShopUnderContract& shop) {
    const std::string name = nameOf(shop);
    const std::string_view unit = unitOfClass(name, shopsOfTheLibrary());
    return !unit.empty() ? unit : unitOfClass(name, naplesClasses());
}

// The shop's class name without "PizzaShop": NY, Chicago.
std::string prefixOf(const ShopUnderContract& shop) {
    const std::string name = nameOf(shop);
    return name.substr(0, name.rfind("PizzaShop"));
}

// What the shop makes for the kind, named after it: "SeattlePizzaShop" makes "SeattleClamPizza".
std::string pizzaClassName(const ShopUnderContract& shop, std::string_view kind) {
    return prefixOf(shop) + inClassName(kind) + "Pizza";
}

std::string sourceOf(const ShopUnderContract& shop) {
    const std::string_view unit = unitOf(shop);
    return unit.empty() ? "the shop's source" : std::string(unit) + ".cpp";
}

// The folder of the shop's pizzas: a shop of the shops library makes those of products/; a shop
// written outside it (Naples), its own, beside it.
std::string pizzaFolderOf(const ShopUnderContract& shop) {
    const std::string_view folder = folderOfUnit(unitOf(shop));
    return std::string(folder.empty() || folder == "shops" ? "products" : folder);
}

// The word in quotes, as a message shows it: a newline, a null character, a quote and a
// backslash escaped as C++ writes them; any other character, accents too, as it is.
std::string shown(std::string_view word) {
    std::string quoted = "\"";
    for (const char c : word) {
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\0') {
            quoted += "\\0";
        } else if (c == '"' || c == '\\') {
            quoted += std::string("\\") + c;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// Test names show the region and the kind as the rule writes them, but for their first letter:
// NewYork_cheese, SaoPaulo_fourCheese.
std::string inTestName(const ShopUnderContract& shop) {
    std::vector<std::string_view> regions;
    regions.reserve(kShopsUnderContract.size());
    for (const ShopUnderContract& entry : kShopsUnderContract) {
        regions.push_back(entry.region);
    }
    return testNameIn(regions, shop.region);
}
std::string inTestName(std::string_view kind) {
    return testNameIn({kKinds.begin(), kKinds.end()}, kind);
}

void PrintTo(const ShopUnderContract& shop, std::ostream* out) {
    *out << shop.region;
}

// ----- Names that the rule for class names cannot take -----

// What is wrong with the kinds: one that the rule cannot take, or two that it writes alike.
std::string kindFaults() {
    std::string faults;
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        const std::string name = inClassName(kKinds.at(i));
        if (name.empty()) {
            faults += "\n  the kind " + shown(kKinds.at(i)) + ", in tests/support/Kinds.h";
        }
        for (std::size_t j = 0; j < i && !name.empty(); ++j) {
            if (inClassName(kKinds.at(j)) == name) {
                faults += "\n  the kinds " + shown(kKinds.at(j)) + " and " + shown(kKinds.at(i)) +
                          ", in tests/support/Kinds.h, which would both be written " + name;
            }
        }
    }
    return faults;
}

// Every kind, and every shop's class, is named as the rule has it, as checked before the first
// test.
std::string nameFaults() {
    std::string faults = kindFaults();
    for (const ShopUnderContract& shop : kShopsUnderContract) {
        faults += classNameFault(nameOf(shop), shopsOfTheLibrary());
    }
    return faults;
}
// Should it throw, the program ends before any test, as it must
// NOLINTNEXTLINE(cert-err58-cpp,bugprone-throwing-static-initialization)
[[maybe_unused]] const bool kNamesChecked = checkNamesBeforeTheFirstTest(&nameFaults);

// The fixture of the tests of one shop under contract, for some Detail of it (a kind, a word).
// The shop is named in failures as the code writes its class.
template <typename Detail>
class ShopTest : public ::testing::TestWithParam<std::tuple<ShopUnderContract, Detail>> {
protected:
    static const ShopUnderContract& entry() {
        return std::get<0>(ShopTest::GetParam());
    }
    static const Detail& detail() {
        return std::get<1>(ShopTest::GetParam());
    }
    static std::string_view region() {
        return entry().region;
    }
    static std::unique_ptr<PizzaShop> openShop() {
        return entry().open();
    }
    static std::string shopName() {
        return nameOf(entry());
    }
};

// ----- Every kind -----

class EveryKind : public ShopTest<std::string_view> {
protected:
    static std::string kind() {
        return std::string(detail());
    }
    // The class of the shop's own pizza of the kind.
    static std::string pizzaClass() {
        return pizzaClassName(entry(), kind());
    }
    static std::string noPizzaMade() {
        const std::string folder = pizzaFolderOf(entry());
        return shopName() + " made no pizza for " + shown(kind()) + ": add a case for it to " +
               "createPizza in " + sourceOf(entry()) + " that makes a " + pizzaClass() +
               " (written in " + folder + '/' + pizzaClass() + ".h and .cpp, " +
               "its source listed in " + folder + "/CMakeLists.txt)";
    }
};

TEST_P(EveryKind, MakesTheShopsOwnPizzaAndPrintsItsFourStepsAndNothingElse) {
    const std::unique_ptr<PizzaShop> shop = openShop();
    const StdoutRecorder out;

    const std::unique_ptr<Pizza> pizza = shop->orderPizza(kind());

    ASSERT_NE(pizza, nullptr) << noPizzaMade();
    const Pizza& made = *pizza;
    EXPECT_EQ(classNameOf(typeid(made)), pizzaClass())
        << shopName() << " made a " << classNameOf(typeid(made)) << " for " << shown(kind())
        << ", not its own " << pizzaClass();
    EXPECT_EQ(out.written(), orderLines(region(), kind()));
}

TEST_P(EveryKind, MakesANewPizzaForEveryOrder) {
    const std::unique_ptr<PizzaShop> shop = openShop();
    const StdoutRecorder out;

    const std::unique_ptr<Pizza> first = shop->orderPizza(kind());
    const std::unique_ptr<Pizza> second = shop->orderPizza(kind());

    ASSERT_NE(first, nullptr) << noPizzaMade();
    ASSERT_NE(second, nullptr) << shopName() << " made no pizza for " << shown(kind())
                               << " when it was ordered a second time";
    EXPECT_NE(first, second) << shopName() << " handed out the same pizza twice";
}

INSTANTIATE_TEST_SUITE_P(ShopContract, EveryKind,
                         ::testing::Combine(::testing::ValuesIn(kShopsUnderContract),
                                            ::testing::ValuesIn(kKinds)),
                         [](const auto& test) {
                             return inTestName(std::get<0>(test.param)) + "_" +
                                    inTestName(std::get<1>(test.param));
                         });

// ----- Words that are not a kind -----

// Only the exact words name a kind: no case folding, no trimming, no prefix matching.
struct Word {
    std::string label;
    std::string text;
};

void PrintTo(const Word& word, std::ostream* out) {
    *out << word.label;
}

std::string capitalInitial(std::string_view kind) {
    std::string word(kind);
    word.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(word.front())));
    return word;
}

std::string allCapitals(std::string_view kind) {
    std::string word(kind);
    for (char& c : word) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return word;
}

// The near misses of one kind: each is the kind with one slip that a comparison could let by.
std::vector<Word> nearMissesOf(std::string_view kind) {
    const std::string word(kind);
    const std::string label = inTestName(kind) + "_";
    return {
        {label + "CapitalInitial", capitalInitial(kind)},
        {label + "AllCapitals", allCapitals(kind)},
        {label + "LeadingSpace", " " + word},
        {label + "TrailingSpace", word + " "},
        {label + "TrailingNewline", word + "\n"},
        {label + "EmbeddedNul", word + std::string(1, '\0')},
        {label + "Plural", word + "s"},
        {label + "Prefix", word.substr(0, word.size() - 1)},
    };
}

bool isAKind(std::string_view word) {
    return std::find(kKinds.begin(), kKinds.end(), word) != kKinds.end();
}

// The near misses of every kind, and words that are near none. A near miss that is itself a
// kind is left out.
std::vector<Word> wordsThatAreNotAKind() {
    std::vector<Word> words{{"Empty", ""}, {"OtherWord", "anchovy"}};
    for (const std::string_view kind : kKinds) {
        for (Word& word : nearMissesOf(kind)) {
            if (!isAKind(word.text)) {
                words.push_back(std::move(word));
            }
        }
    }
    return words;
}

using NotAKind = ShopTest<Word>;

TEST_P(NotAKind, MakesNoPizzaAndPrintsNothing) {
    const Word& word = detail();
    const std::unique_ptr<PizzaShop> shop = openShop();
    const StdoutRecorder out;

    const std::unique_ptr<Pizza> pizza = shop->orderPizza(word.text);

    if (pizza != nullptr) {
        const Pizza& made = *pizza;
        ADD_FAILURE() << shopName() << " made a " << classNameOf(typeid(made)) << " for "
                      << shown(word.text) << ", not a kind";
    }
    EXPECT_EQ(out.written(), "");
    EXPECT_EQ(out.flushCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(ShopContract, NotAKind,
                         ::testing::Combine(::testing::ValuesIn(kShopsUnderContract),
                                            ::testing::ValuesIn(wordsThatAreNotAKind())),
                         [](const auto& test) {
                             return inTestName(std::get<0>(test.param)) + "_" +
                                    std::get<1>(test.param).label;
                         });

// ----- Any sequence of orders -----

// A shop keeps nothing between orders: every kind from the last to the first, a word that is
// not a kind, and the last kind again, print what the orders would one by one.
class EveryShop : public ::testing::TestWithParam<ShopUnderContract> {};

TEST_P(EveryShop, ServesAnySequenceOfOrders) {
    std::vector<std::string> orders(kKinds.rbegin(), kKinds.rend());
    orders.emplace_back("calzone");
    orders.emplace_back(kKinds.back());
    const std::unique_ptr<PizzaShop> shop = GetParam().open();
    const StdoutRecorder out;

    std::vector<std::unique_ptr<Pizza>> pizzas;
    std::string expected;
    for (const std::string& kind : orders) {
        pizzas.push_back(shop->orderPizza(kind));
        if (isAKind(kind)) {
            expected += orderLines(GetParam().region, kind);
        } else {
            EXPECT_EQ(pizzas.back(), nullptr) << "made a pizza for " << shown(kind);
        }
    }
    EXPECT_EQ(out.written(), expected);
}

INSTANTIATE_TEST_SUITE_P(ShopContract, EveryShop, ::testing::ValuesIn(kShopsUnderContract),
                         [](const auto& test) { return inTestName(test.param); });

// ----- Every shop of the library is under contract -----

bool isUnderContract(std::string_view shopName) {
    return std::any_of(
        kShopsUnderContract.begin(),
        kShopsUnderContract.end(),
        [shopName](const ShopUnderContract& shop) { return nameOf(shop) == shopName; });
}

class EveryShopOfTheLibrary : public ::testing::TestWithParam<std::string_view> {};

TEST_P(EveryShopOfTheLibrary, IsUnderContract) {
    const std::string_view name = classOfUnit(GetParam());
    EXPECT_TRUE(isUnderContract(name))
        << name << " is built by the shops library but is not under contract: add to "
        << "kShopsUnderContract in tests/shops/ShopContractTest.cpp: shop<" << name
        << ">(\"<region as its pizzas print it>\"),";
}

INSTANTIATE_TEST_SUITE_P(ShopContract, EveryShopOfTheLibrary,
                         ::testing::ValuesIn(shopsOfTheLibrary()),
                         [](const auto& test) { return testNameOf(classOfUnit(test.param)); });

}  // namespace
