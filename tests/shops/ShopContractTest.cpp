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

#include "products/CaliforniaCheesePizza.h"
#include "products/CaliforniaClamPizza.h"
#include "products/CaliforniaPepperoniPizza.h"
#include "products/CaliforniaVeggiePizza.h"
#include "products/ChicagoCheesePizza.h"
#include "products/ChicagoClamPizza.h"
#include "products/ChicagoPepperoniPizza.h"
#include "products/ChicagoVeggiePizza.h"
#include "products/NYCheesePizza.h"
#include "products/NYClamPizza.h"
#include "products/NYPepperoniPizza.h"
#include "products/NYVeggiePizza.h"
#include "products/Pizza.h"
#include "shops/CaliforniaPizzaShop.h"
#include "shops/ChicagoPizzaShop.h"
#include "shops/NYPizzaShop.h"
#include "shops/PizzaShop.h"
#include "tests/shops/ShopsLibrary.h"
#include "tests/shops/naples/NaplesCheesePizza.h"
#include "tests/shops/naples/NaplesClamPizza.h"
#include "tests/shops/naples/NaplesPepperoniPizza.h"
#include "tests/shops/naples/NaplesPizzaShop.h"
#include "tests/shops/naples/NaplesVeggiePizza.h"
#include "tests/support/PizzaLines.h"
#include "tests/support/StdoutRecorder.h"

// The promises that every shop keeps, whatever its region:
//   - each of the four kinds makes a pizza of the shop's own class for that kind, and its order
//     prints exactly that pizza's four step lines and nothing else;
//   - a word that is not one of the four kinds makes nothing and prints nothing;
//   - every order makes a new pizza, and a shop keeps nothing from one order to the next.
// A shop is put under this contract by one entry in kShopsUnderContract, which names the shop
// and its four pizza classes. Every shop that the shops library builds must have one.
namespace {

constexpr std::array<const char*, 4> kKinds{"cheese", "clam", "pepperoni", "veggie"};

struct ShopUnderContract {
    std::string_view region;  // as its pizzas print it
    const std::type_info* shopClass;
    std::unique_ptr<PizzaShop> (*open)();
    std::array<const std::type_info*, kKinds.size()> pizzaClasses;  // one for each of kKinds
};

template <typename Shop>
std::unique_ptr<PizzaShop> open() {
    return std::make_unique<Shop>();
}

// The shop, and the classes of its cheese, clam, pepperoni and veggie pizzas, in that order.
template <typename Shop, typename Cheese, typename Clam, typename Pepperoni, typename Veggie>
constexpr ShopUnderContract shop(std::string_view region) {
    return {region,
            &typeid(Shop),
            &open<Shop>,
            {&typeid(Cheese), &typeid(Clam), &typeid(Pepperoni), &typeid(Veggie)}};
}

constexpr std::array kShopsUnderContract{
    shop<NYPizzaShop, NYCheesePizza, NYClamPizza, NYPepperoniPizza, NYVeggiePizza>("New York"),
    shop<ChicagoPizzaShop, ChicagoCheesePizza, ChicagoClamPizza, ChicagoPepperoniPizza,
         ChicagoVeggiePizza>("Chicago"),
    shop<CaliforniaPizzaShop, CaliforniaCheesePizza, CaliforniaClamPizza, CaliforniaPepperoniPizza,
         CaliforniaVeggiePizza>("California"),
    shop<NaplesPizzaShop, NaplesCheesePizza, NaplesClamPizza, NaplesPepperoniPizza,
         NaplesVeggiePizza>("Naples"),
};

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

// ----- The four kinds -----

class EveryKind : public ::testing::TestWithParam<std::tuple<ShopUnderContract, std::size_t>> {
protected:
    static const ShopUnderContract& shopUnderTest() {
        return std::get<0>(GetParam());
    }
    static std::string kind() {
        return kKinds.at(std::get<1>(GetParam()));
    }
    static const std::type_info& pizzaClass() {
        return *shopUnderTest().pizzaClasses.at(std::get<1>(GetParam()));
    }
};

TEST_P(EveryKind, MakesTheShopsOwnPizzaAndPrintsItsFourStepsAndNothingElse) {
    const std::unique_ptr<PizzaShop> shop = shopUnderTest().open();
    const StdoutRecorder out;

    const std::unique_ptr<Pizza> pizza = shop->orderPizza(kind());

    ASSERT_NE(pizza, nullptr) << "the shop made no pizza for \"" << kind() << '"';
    const Pizza& made = *pizza;
    EXPECT_TRUE(typeid(made) == pizzaClass()) << "made a " << typeid(made).name();
    EXPECT_EQ(out.written(), orderLines(shopUnderTest().region, kind()));
}

TEST_P(EveryKind, MakesANewPizzaForEveryOrder) {
    const std::unique_ptr<PizzaShop> shop = shopUnderTest().open();
    const StdoutRecorder out;

    const std::unique_ptr<Pizza> first = shop->orderPizza(kind());
    const std::unique_ptr<Pizza> second = shop->orderPizza(kind());

    ASSERT_NE(first, nullptr) << "the shop made no pizza for \"" << kind() << '"';
    EXPECT_NE(first, second);
}

INSTANTIATE_TEST_SUITE_P(ShopContract, EveryKind,
                         ::testing::Combine(::testing::ValuesIn(kShopsUnderContract),
                                            ::testing::Range<std::size_t>(0, kKinds.size())),
                         [](const auto& test) {
                             return nameOf(std::get<0>(test.param)) + "_" +
                                    kKinds.at(std::get<1>(test.param));
                         });

// ----- Words that are not a kind -----

// Only the exact words name a kind: no case folding, no trimming, no prefix matching.
struct Word {
    const char* label;
    std::string_view text;
};

constexpr std::array<Word, 10> kNotAKind{{
    {"CapitalInitial", "Cheese"},
    {"AllCapitals", "CLAM"},
    {"LeadingSpace", " pepperoni"},
    {"TrailingSpace", "veggie "},
    {"TrailingNewline", "cheese\n"},
    {"EmbeddedNul", std::string_view("clam\0", 5)},
    {"Empty", ""},
    {"Plural", "veggies"},
    {"Prefix", "pepper"},
    {"OtherWord", "anchovy"},
}};

void PrintTo(const Word& word, std::ostream* out) {
    *out << word.label;
}

class NotAKind : public ::testing::TestWithParam<std::tuple<ShopUnderContract, Word>> {};

TEST_P(NotAKind, MakesNoPizzaAndPrintsNothing) {
    const auto& [shopUnderTest, word] = GetParam();
    const std::unique_ptr<PizzaShop> shop = shopUnderTest.open();
    const StdoutRecorder out;

    const std::unique_ptr<Pizza> pizza = shop->orderPizza(std::string(word.text));

    if (pizza != nullptr) {
        const Pizza& made = *pizza;
        ADD_FAILURE() << "the shop made a " << typeid(made).name() << " for "
                      << ::testing::PrintToString(std::string(word.text)) << ", not a kind";
    }
    EXPECT_EQ(out.written(), "");
    EXPECT_EQ(out.flushCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(ShopContract, NotAKind,
                         ::testing::Combine(::testing::ValuesIn(kShopsUnderContract),
                                            ::testing::ValuesIn(kNotAKind)),
                         [](const auto& test) {
                             return nameOf(std::get<0>(test.param)) + "_" +
                                    std::get<1>(test.param).label;
                         });

// ----- Any sequence of orders -----

// A shop keeps nothing between orders: any sequence of kinds, unknown ones included, prints
// what the orders would one by one.
class EveryShop : public ::testing::TestWithParam<ShopUnderContract> {};

TEST_P(EveryShop, ServesAnySequenceOfOrders) {
    const std::string_view region = GetParam().region;
    const std::unique_ptr<PizzaShop> shop = GetParam().open();
    const StdoutRecorder out;

    const std::unique_ptr<Pizza> veggie = shop->orderPizza("veggie");
    const std::unique_ptr<Pizza> nothing = shop->orderPizza("calzone");
    const std::unique_ptr<Pizza> cheese = shop->orderPizza("cheese");
    const std::unique_ptr<Pizza> veggieAgain = shop->orderPizza("veggie");

    EXPECT_EQ(nothing, nullptr);
    EXPECT_EQ(out.written(), orderLines(region, "veggie") + orderLines(region, "cheese") +
                                 orderLines(region, "veggie"));
}

INSTANTIATE_TEST_SUITE_P(ShopContract, EveryShop, ::testing::ValuesIn(kShopsUnderContract),
                         [](const auto& test) { return nameOf(test.param); });

// ----- Every shop of the library is under contract -----

bool isUnderContract(const std::type_info& shopClass) {
    return std::any_of(
        kShopsUnderContract.begin(), kShopsUnderContract.end(),
        [&shopClass](const ShopUnderContract& shop) { return *shop.shopClass == shopClass; });
}

// The entry that puts a shop under contract, its pizza classes named as the shop's region
// names them: "SeattlePizzaShop" makes "SeattleCheesePizza" and so on.
std::string contractEntryFor(std::string_view shopName) {
    constexpr std::string_view kShopEnding = "PizzaShop";
    const std::string_view prefix = shopName.substr(0, shopName.rfind(kShopEnding));
    std::string entry = "shop<" + std::string(shopName);
    for (const char* kind : {"Cheese", "Clam", "Pepperoni", "Veggie"}) {
        entry.append(", ").append(prefix).append(kind).append("Pizza");
    }
    return entry + ">(\"<region as its pizzas print it>\"),";
}

class EveryShopOfTheLibrary : public ::testing::TestWithParam<shops_library::Class> {};

TEST_P(EveryShopOfTheLibrary, IsUnderContract) {
    const shops_library::Class& built = GetParam();
    EXPECT_TRUE(isUnderContract(*built.type))
        << built.name << " is built by the shops library but is not under contract: add to "
        << "kShopsUnderContract in tests/shops/ShopContractTest.cpp: "
        << contractEntryFor(built.name);
}

INSTANTIATE_TEST_SUITE_P(ShopContract, EveryShopOfTheLibrary,
                         ::testing::ValuesIn(shops_library::kClasses),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
