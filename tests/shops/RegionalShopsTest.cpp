/*
 * Orders pizzas from the New York, Chicago and California shops purely through PizzaShop and
 * checks what comes back and what reaches standard output. Tables of plain values drive the
 * parameterized tests: a row supplies a function that opens a shop, the text to order and, for
 * real kinds, the class expected. In each test the shop is opened first and the recorder is
 * created next, before the first order, because the recorded text is compared as a whole with
 * orderLines or with an empty string.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>

#include "CaliforniaCheesePizza.h"
#include "CaliforniaClamPizza.h"
#include "CaliforniaPepperoniPizza.h"
#include "CaliforniaPizzaShop.h"
#include "CaliforniaVeggiePizza.h"
#include "ChicagoCheesePizza.h"
#include "ChicagoClamPizza.h"
#include "ChicagoPepperoniPizza.h"
#include "ChicagoPizzaShop.h"
#include "ChicagoVeggiePizza.h"
#include "NYCheesePizza.h"
#include "NYClamPizza.h"
#include "NYPepperoniPizza.h"
#include "NYPizzaShop.h"
#include "NYVeggiePizza.h"
#include "Pizza.h"
#include "PizzaLines.h"
#include "PizzaShop.h"
#include "StdoutRecorder.h"

namespace {

// Gives every shop class the same function signature, so that its address fits the function
// pointer in Shop. Each call makes a new shop, which the caller owns.
template <typename RegionalShop>
std::unique_ptr<PizzaShop> open() {
    return std::make_unique<RegionalShop>();
}

struct Shop {
    const char* name;
    // A function rather than a shop keeps this struct copyable, which the tables and GoogleTest's
    // parameter generators need; a std::unique_ptr member would prevent it.
    std::unique_ptr<PizzaShop> (*open)();
    // Passed to orderLines for the expected text, so it must be spelled as the pizzas print it:
    // "New York", not the NY of the class names.
    const char* region;
};

const Shop kNY{"NYPizzaShop", &open<NYPizzaShop>, "New York"};
const Shop kChicago{"ChicagoPizzaShop", &open<ChicagoPizzaShop>, "Chicago"};
const Shop kCalifornia{"CaliforniaPizzaShop", &open<CaliforniaPizzaShop>, "California"};
const std::array<Shop, 3> kShops{kNY, kChicago, kCalifornia};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Shop.
void PrintTo(const Shop& shop, std::ostream* out) {
    *out << shop.name;
}

struct RegionalOrder {
    Shop shop;
    const char* kind;
    // A pointer, because std::type_info cannot be copied; the object it refers to lives until the
    // program ends.
    const std::type_info* pizzaClass;
};

// Three shops times four kinds. Keep the size equal to the number of rows: a missing row would
// still compile, but leave an entry whose pointers are null.
const std::array<RegionalOrder, 12> kRegionalOrders{{
    {kNY, "cheese", &typeid(NYCheesePizza)},
    {kNY, "clam", &typeid(NYClamPizza)},
    {kNY, "pepperoni", &typeid(NYPepperoniPizza)},
    {kNY, "veggie", &typeid(NYVeggiePizza)},
    {kChicago, "cheese", &typeid(ChicagoCheesePizza)},
    {kChicago, "clam", &typeid(ChicagoClamPizza)},
    {kChicago, "pepperoni", &typeid(ChicagoPepperoniPizza)},
    {kChicago, "veggie", &typeid(ChicagoVeggiePizza)},
    {kCalifornia, "cheese", &typeid(CaliforniaCheesePizza)},
    {kCalifornia, "clam", &typeid(CaliforniaClamPizza)},
    {kCalifornia, "pepperoni", &typeid(CaliforniaPepperoniPizza)},
    {kCalifornia, "veggie", &typeid(CaliforniaVeggiePizza)},
}};

void PrintTo(const RegionalOrder& order, std::ostream* out) {
    *out << order.shop.name << " \"" << order.kind << '"';
}

class EveryRegionalOrder : public ::testing::TestWithParam<RegionalOrder> {};

TEST_P(EveryRegionalOrder, MakesTheRegionsPizzaAndPrintsItsFourStepsAndNothingElse) {
    const RegionalOrder& order = GetParam();
    const std::unique_ptr<PizzaShop> shop = order.shop.open();
    const StdoutRecorder out;

    const std::unique_ptr<Pizza> pizza = shop->orderPizza(order.kind);

    // Stops the test here on null, since the next line dereferences the pointer.
    ASSERT_NE(pizza, nullptr);
    const Pizza& made = *pizza;
    // Pizza is polymorphic, so typeid of the reference yields the class of the object actually
    // made, not Pizza.
    EXPECT_TRUE(typeid(made) == *order.pizzaClass) << "made a " << typeid(made).name();
    EXPECT_EQ(out.written(), orderLines(order.shop.region, order.kind));
}

TEST_P(EveryRegionalOrder, MakesAFreshPizzaForEveryOrder) {
    const RegionalOrder& order = GetParam();
    const std::unique_ptr<PizzaShop> shop = order.shop.open();
    const StdoutRecorder out;

    const std::unique_ptr<Pizza> first = shop->orderPizza(order.kind);
    // The first pizza is still alive here, so its address cannot be reused for the second, and
    // comparing the pointers tells two objects apart.
    const std::unique_ptr<Pizza> second = shop->orderPizza(order.kind);

    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
}

INSTANTIATE_TEST_SUITE_P(RegionalShops, EveryRegionalOrder, ::testing::ValuesIn(kRegionalOrders),
                         [](const auto& test) {
                             return std::string(test.param.shop.name) + "_" + test.param.kind;
                         });

// Only the exact words name a kind: no case folding, no trimming, no prefix matching.
struct Word {
    // Used in test names, where the text itself could not serve: it may be empty or hold a space
    // or a newline.
    const char* label;
    std::string_view text;
};

// The embedded null needs its explicit length of 5: built from the literal alone, the view would
// end at the null and be "clam", a real kind.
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

// Combine pairs each of the 3 shops with each of the 10 words, giving 30 cases.
class NotAKind : public ::testing::TestWithParam<std::tuple<Shop, Word>> {};

TEST_P(NotAKind, MakesNoPizzaAndPrintsNothing) {
    const auto& [shopInfo, word] = GetParam();
    const std::unique_ptr<PizzaShop> shop = shopInfo.open();
    const StdoutRecorder out;

    // Building the string from the view keeps its full length, embedded null included.
    EXPECT_EQ(shop->orderPizza(std::string(word.text)), nullptr);
    EXPECT_EQ(out.written(), "");
    // A flush with no text would pass the check above, so flushes are counted separately.
    EXPECT_EQ(out.flushCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(RegionalShops, NotAKind,
                         ::testing::Combine(::testing::ValuesIn(kShops),
                                            ::testing::ValuesIn(kNotAKind)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_" +
                                    std::get<1>(test.param).label;
                         });

// A shop keeps nothing between orders: any sequence of kinds, unknown ones included, gives
// the same output as the orders would one by one.
TEST(RegionalShop, ServesAnySequenceOfOrders) {
    const std::unique_ptr<PizzaShop> shop = open<ChicagoPizzaShop>();
    const StdoutRecorder out;

    const std::unique_ptr<Pizza> veggie = shop->orderPizza("veggie");
    const std::unique_ptr<Pizza> nothing = shop->orderPizza("calzone");
    const std::unique_ptr<Pizza> cheese = shop->orderPizza("cheese");
    // Repeats the first kind after an unknown word and a different kind, so anything left over
    // from those orders would show in the last lines.
    const std::unique_ptr<Pizza> veggieAgain = shop->orderPizza("veggie");

    EXPECT_EQ(nothing, nullptr);
    EXPECT_EQ(out.written(), orderLines("Chicago", "veggie") + orderLines("Chicago", "cheese") +
                                 orderLines("Chicago", "veggie"));
}

}  // namespace
