#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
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
#include "tests/products/ProductsLibrary.h"
#include "tests/shops/NaplesLibrary.h"
#include "tests/shops/ShopPromises.h"
#include "tests/shops/ShopsLibrary.h"
#include "tests/shops/naples/NaplesPizzaShop.h"
#include "tests/support/BuiltClass.h"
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

// ----- The shops and pizzas that CMake lists -----

// A shop as CMake lists it, with the library of the pizzas that it makes.
struct ListedShop {
    BuiltClass shop;
    BuiltLibrary pizzas;
};

// The shops of the shops library make the pizzas of the products library; Naples, written
// outside the library, makes its own. A shop that no library lists has no type here.
ListedShop listed(const ShopUnderContract& entry) {
    const std::array<std::pair<BuiltLibrary, BuiltLibrary>, 2> libraries{{
        {shops_library::library(), products_library::library()},
        {naples_library::library(), naples_library::library()},
    }};
    for (const auto& [shops, pizzas] : libraries) {
        if (const BuiltClass* const builtShop = findByType(shops, *entry.shopClass)) {
            return ListedShop{*builtShop, pizzas};
        }
    }
    return {};
}

// What the shop makes for the kind, named after it: "SeattlePizzaShop" makes "SeattleClamPizza".
std::string pizzaClassName(const BuiltClass& shop, std::string_view kind) {
    constexpr std::string_view kShopEnding = "PizzaShop";
    const std::string_view prefix = shop.name.substr(0, shop.name.rfind(kShopEnding));
    return std::string(prefix) + inClassName(kind) + "Pizza";
}

// The class of a pizza that a shop made, as CMake lists it; as the compiler names it when no
// library lists it.
std::string classNameOf(const Pizza& made) {
    for (const BuiltLibrary& library : {products_library::library(), naples_library::library()}) {
        if (const BuiltClass* const built = findByType(library, typeid(made))) {
            return std::string(built->name);
        }
    }
    return typeid(made).name();
}

std::string shown(std::string_view word) {
    return ::testing::PrintToString(std::string(word));
}

// Test names show the region, with its spaces left out.
std::string nameOf(const ShopUnderContract& shop) {
    std::string name;
    for (const char c : shop.region) {
        if (c != ' ') {
            name += c;
        }
    }
    return name;
}

void PrintTo(const ShopUnderContract& shop, std::ostream* out) {
    *out << shop.region;
}

// The fixture of the tests of one shop under contract, for some Detail of it (a kind, a word).
// The shop is named in failures as CMake lists it.
template <typename Detail>
class ShopTest : public ::testing::TestWithParam<std::tuple<ShopUnderContract, Detail>> {
protected:
    void SetUp() override {
        ASSERT_NE(listed_.shop.type, nullptr)
            << "the shop of " << region() << " (" << entry().shopClass->name()
            << ") is in kShopsUnderContract but is built by no library that CMake lists";
    }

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
    [[nodiscard]] const ListedShop& listedShop() const {
        return listed_;
    }
    [[nodiscard]] std::string_view shopName() const {
        return listed_.shop.name;
    }

private:
    ListedShop listed_ = listed(entry());
};

// ----- Every kind -----

class EveryKind : public ShopTest<std::string_view> {
protected:
    static std::string kind() {
        return std::string(detail());
    }
    // The class that CMake lists for the shop's pizza of the kind, or nullptr, having failed the
    // test with what to write.
    [[nodiscard]] const BuiltClass* requirePizzaClass() const {
        const std::string name = pizzaClassName(listedShop().shop, kind());
        const BuiltLibrary& pizzas = listedShop().pizzas;
        const BuiltClass* const found = findByName(pizzas, name);
        EXPECT_NE(found, nullptr) << "there is no class " << name << " for " << shown(kind())
                                  << ", which " << shopName() << " must make: write it in "
                                  << pizzas.folder << '/' << name << ".h and " << pizzas.folder
                                  << '/' << name << ".cpp, and list its source in "
                                  << pizzas.listedIn;
        return found;
    }
    [[nodiscard]] std::string noPizzaMade() const {
        return std::string(shopName()) + " made no pizza for " + shown(kind()) +
               ": add a case for it to createPizza in " + std::string(listedShop().shop.source);
    }
};

TEST_P(EveryKind, MakesTheShopsOwnPizzaAndPrintsItsFourStepsAndNothingElse) {
    const BuiltClass* const expected = requirePizzaClass();
    const std::unique_ptr<PizzaShop> shop = openShop();
    const StdoutRecorder out;

    const std::unique_ptr<Pizza> pizza = shop->orderPizza(kind());

    ASSERT_NE(pizza, nullptr) << noPizzaMade();
    const Pizza& made = *pizza;
    if (expected != nullptr) {
        EXPECT_TRUE(typeid(made) == *expected->type)
            << shopName() << " made a " << classNameOf(made) << " for " << shown(kind())
            << ", not its own " << expected->name;
    }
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
                             return nameOf(std::get<0>(test.param)) + "_" +
                                    std::string(std::get<1>(test.param));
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
    const std::string label = word + "_";
    return {
        {label + "CapitalInitial", inClassName(kind)},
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
        ADD_FAILURE() << shopName() << " made a " << classNameOf(made) << " for "
                      << shown(word.text) << ", not a kind";
    }
    EXPECT_EQ(out.written(), "");
    EXPECT_EQ(out.flushCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(ShopContract, NotAKind,
                         ::testing::Combine(::testing::ValuesIn(kShopsUnderContract),
                                            ::testing::ValuesIn(wordsThatAreNotAKind())),
                         [](const auto& test) {
                             return nameOf(std::get<0>(test.param)) + "_" +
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
                         [](const auto& test) { return nameOf(test.param); });

// ----- Every shop of the library is under contract -----

bool isUnderContract(const std::type_info& shopClass) {
    return std::any_of(
        kShopsUnderContract.begin(),
        kShopsUnderContract.end(),
        [&shopClass](const ShopUnderContract& shop) { return *shop.shopClass == shopClass; });
}

class EveryShopOfTheLibrary : public ::testing::TestWithParam<BuiltClass> {};

TEST_P(EveryShopOfTheLibrary, IsUnderContract) {
    const BuiltClass& built = GetParam();
    EXPECT_TRUE(isUnderContract(*built.type))
        << built.name << " is built by the shops library but is not under contract: add to "
        << "kShopsUnderContract in tests/shops/ShopContractTest.cpp: shop<" << built.name
        << ">(\"<region as its pizzas print it>\"),";
}

INSTANTIATE_TEST_SUITE_P(ShopContract, EveryShopOfTheLibrary,
                         ::testing::ValuesIn(shops_library::kClasses),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
