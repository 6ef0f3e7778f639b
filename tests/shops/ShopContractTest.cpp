#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
#include "tests/support/NearMisses.h"
#include "tests/support/PizzaLines.h"
#include "tests/support/StdoutRecorder.h"

// The promises that every shop keeps, whatever its region:
//   - each kind of kKindNames makes a pizza of the shop's own class for that kind, named as the
//     shop is, then as the kind is in class names (SeattlePizzaShop makes a SeattleClamPizza for
//     "clam"), and its order prints exactly that pizza's step lines and nothing else;
//   - a word that is not a kind, however near one, makes nothing and prints nothing;
//   - every order makes a new pizza, and a shop keeps nothing from one order to the next.
// A shop is put under this contract by one entry in kShopsUnderContract, which names the shop's
// class and its region as printed; the entry also checks, as it compiles, the promises of
// ShopPromises.h. Every shop that the shops library builds must have one.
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

// The region as in the shop's class names, its class name without "PizzaShop": NY, Chicago.
std::string prefixOf(const ShopUnderContract& shop) {
    const std::string name = nameOf(shop);
    return name.substr(0, name.rfind("PizzaShop"));
}

// What the shop makes for the kind, named after it: "SeattlePizzaShop" makes "SeattleClamPizza".
std::string pizzaClassName(const ShopUnderContract& shop, const Kind& kind) {
    return prefixOf(shop) + std::string(kind.inClassNames) + "Pizza";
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

void PrintTo(const ShopUnderContract& shop, std::ostream* out) {
    *out << shop.region;
}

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

class EveryKind : public ShopTest<Kind> {
protected:
    static std::string kind() {
        return std::string(detail().printed);
    }
    // The class of the shop's own pizza of the kind.
    static std::string pizzaClass() {
        return pizzaClassName(entry(), detail());
    }
    // What a shop that lacks the kind is told: its file, and the case to add there.
    static std::string noPizzaMade() {
        return sourceOf(entry()) + ": createPizza makes nothing for " + shown(kind()) +
               ": add a case that returns a " + pizzaClass() + " (of " + pizzaFolderOf(entry()) +
               '/' + pizzaClass() + ".h)";
    }
};

TEST_P(EveryKind, MakesTheShopsOwnPizzaAndPrintsItsStepLinesAndNothingElse) {
    const std::unique_ptr<PizzaShop> shop = openShop();
    const StdoutRecorder out;

    const std::unique_ptr<Pizza> pizza = shop->orderPizza(kind());

    if (pizza == nullptr) {
        FAIL() << noPizzaMade();
    }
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

    if (first == nullptr) {
        FAIL() << noPizzaMade();
    }
    ASSERT_NE(second, nullptr) << shopName() << " made no pizza for " << shown(kind())
                               << " when it was ordered a second time";
    EXPECT_NE(first, second) << shopName() << " handed out the same pizza twice";
}

INSTANTIATE_TEST_SUITE_P(ShopContract, EveryKind,
                         ::testing::Combine(::testing::ValuesIn(kShopsUnderContract),
                                            ::testing::ValuesIn(kKindNames)),
                         [](const auto& test) {
                             return prefixOf(std::get<0>(test.param)) + "_" +
                                    std::string(std::get<1>(test.param).inClassNames);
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

// The near misses of one kind: each is the kind with one slip that a comparison could let by.
std::vector<Word> nearMissesOfKind(const Kind& kind) {
    std::vector<Word> words;
    for (NearMiss& miss : nearMissesOf(kind.printed)) {
        words.push_back({std::string(kind.inClassNames) + "_" + miss.label, std::move(miss.text)});
    }
    return words;
}

bool isAKind(std::string_view word) {
    return std::find(kKinds.begin(), kKinds.end(), word) != kKinds.end();
}

// The near misses of every kind, and words that are near none. A near miss that is itself a
// kind is left out.
std::vector<Word> wordsThatAreNotAKind() {
    std::vector<Word> words{{"Empty", ""}, {"OtherWord", "anchovy"}};
    for (const Kind& kind : kKindNames) {
        for (Word& word : nearMissesOfKind(kind)) {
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
                             return prefixOf(std::get<0>(test.param)) + "_" +
                                    std::get<1>(test.param).label;
                         });

// ----- Any sequence of orders -----

// A shop keeps nothing between orders: every kind from the last to the first, a word that is
// not a kind, and the last kind again, each print what the order would alone.
class EveryShop : public ::testing::TestWithParam<ShopUnderContract> {};

// What an order of the word prints when the shop keeps nothing from the orders before it.
std::string printedAlone(std::string_view region, const std::string& word) {
    return isAKind(word) ? orderLines(region, word) : std::string();
}

TEST_P(EveryShop, ServesAnySequenceOfOrders) {
    std::vector<std::string> orders(kKinds.rbegin(), kKinds.rend());
    orders.emplace_back("calzone");
    orders.emplace_back(kKinds.back());
    const std::unique_ptr<PizzaShop> shop = GetParam().open();
    const StdoutRecorder out;

    std::vector<std::unique_ptr<Pizza>> pizzas;
    for (const std::string& word : orders) {
        const std::size_t before = out.written().size();
        pizzas.push_back(shop->orderPizza(word));
        if ((pizzas.back() != nullptr) != isAKind(word)) {
            FAIL() << (isAKind(word) ? "made nothing for " : "made a pizza for ") << shown(word)
                   << " in a sequence of orders";
        }
        EXPECT_EQ(out.written().substr(before), printedAlone(GetParam().region, word))
            << "for " << shown(word) << " in a sequence of orders";
    }
}

INSTANTIATE_TEST_SUITE_P(ShopContract, EveryShop, ::testing::ValuesIn(kShopsUnderContract),
                         [](const auto& test) { return prefixOf(test.param); });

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
                         [](const auto& test) { return std::string(classOfUnit(test.param)); });

}  // namespace
