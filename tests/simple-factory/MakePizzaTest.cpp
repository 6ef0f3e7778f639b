#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

#include "products/Pizza.h"
#include "simple-factory/MakePizza.h"
#include "tests/support/ClassNames.h"
#include "tests/support/Kinds.h"

// makePizza knows each region by the name that its pizzas print, and each kind by its word: it
// makes the pizza of that region and kind, and nothing for any other words.
namespace {

struct Region {
    std::string_view printed;      // as the pizzas print it, and as makePizza takes it
    std::string_view classPrefix;  // as the pizza classes begin: NY for "New York"
};

void PrintTo(const Region& region, std::ostream* out) {
    *out << region.printed;
}

constexpr std::array kRegions{
    Region{"New York", "NY"},
    Region{"Chicago", "Chicago"},
    Region{"California", "California"},
};

std::string madeClassName(const std::unique_ptr<Pizza>& pizza) {
    if (pizza == nullptr) {
        return "nothing";
    }
    const Pizza& made = *pizza;
    return classNameOf(typeid(made));
}

class EveryRegionAndKind : public ::testing::TestWithParam<std::tuple<Region, Kind>> {};

TEST_P(EveryRegionAndKind, MakesThePizzaOfThatRegionAndKind) {
    const auto& [region, kind] = GetParam();

    const std::unique_ptr<Pizza> pizza = makePizza(region.printed, kind.printed);

    EXPECT_EQ(madeClassName(pizza),
              std::string(region.classPrefix) + std::string(kind.inClassNames) + "Pizza");
}

INSTANTIATE_TEST_SUITE_P(MakePizza, EveryRegionAndKind,
                         ::testing::Combine(::testing::ValuesIn(kRegions),
                                            ::testing::ValuesIn(kKindNames)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).classPrefix) + "_" +
                                    std::string(std::get<1>(test.param).inClassNames);
                         });

// Words with one slip that a looser comparison would let by, each beside a right word.
struct Order {
    const char* label;
    std::string_view region;
    std::string_view kind;
};

void PrintTo(const Order& order, std::ostream* out) {
    *out << order.label;
}

constexpr std::array kNeitherRegionNorKind{
    Order{"RegionInSmallLetters", "new york", "cheese"},
    Order{"RegionInCapitals", "NEW YORK", "cheese"},
    Order{"RegionWithLeadingSpace", " New York", "cheese"},
    Order{"RegionWithTrailingSpace", "New York ", "cheese"},
    Order{"RegionPrefix", "New", "cheese"},
    Order{"RegionAsClassesBeginNotAsPrinted", "NY", "cheese"},
    Order{"RegionEmpty", "", "cheese"},
    Order{"RegionUnknown", "Naples", "cheese"},
    Order{"KindWithCapitalInitial", "Chicago", "Clam"},
    Order{"KindInCapitals", "Chicago", "CLAM"},
    Order{"KindWithLeadingSpace", "Chicago", " clam"},
    Order{"KindWithTrailingSpace", "Chicago", "clam "},
    Order{"KindPrefix", "Chicago", "cla"},
    Order{"KindWithMore", "Chicago", "clams"},
    Order{"KindEmpty", "Chicago", ""},
    Order{"KindUnknown", "Chicago", "anchovy"},
    Order{"RegionAndKindSwapped", "veggie", "California"},
};

class NeitherRegionNorKind : public ::testing::TestWithParam<Order> {};

TEST_P(NeitherRegionNorKind, MakesNothing) {
    const std::unique_ptr<Pizza> pizza = makePizza(GetParam().region, GetParam().kind);

    EXPECT_EQ(madeClassName(pizza), "nothing");
}

INSTANTIATE_TEST_SUITE_P(MakePizza, NeitherRegionNorKind,
                         ::testing::ValuesIn(kNeitherRegionNorKind),
                         [](const auto& test) { return std::string(test.param.label); });

}  // namespace
