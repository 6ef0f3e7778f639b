#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>  // NOLINT(misc-include-cleaner): typeid needs it
#include <utility>
#include <vector>

#include "products/Pizza.h"
#include "simple-factory/MakePizza.h"
#include "tests/support/ClassNames.h"
#include "tests/support/Kinds.h"
#include "tests/support/NearMisses.h"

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

// Words with one slip that a looser comparison would let by, for the region or the kind of every
// pizza that makePizza makes; and words near none.
struct Order {
    std::string label;
    std::string region;
    std::string kind;
};

void PrintTo(const Order& order, std::ostream* out) {
    *out << order.label;
}

std::vector<Order> ordersOfNeitherRegionNorKind() {
    std::vector<Order> orders{
        {"RegionAsClassesBeginNotAsPrinted", "NY", "cheese"},
        {"RegionEmpty", "", "cheese"},
        {"RegionUnknown", "Naples", "cheese"},
        {"KindEmpty", "Chicago", ""},
        {"KindUnknown", "Chicago", "anchovy"},
        {"RegionAndKindSwapped", "veggie", "California"},
    };
    for (const Region& region : kRegions) {
        for (const Kind& kind : kKindNames) {
            const std::string pizza =
                std::string(region.classPrefix) + "_" + std::string(kind.inClassNames) + "_";
            for (NearMiss& miss : nearMissesOf(region.printed)) {
                orders.push_back({pizza + "Region" + miss.label,
                                  std::move(miss.text),
                                  std::string(kind.printed)});
            }
            for (NearMiss& miss : nearMissesOf(kind.printed)) {
                orders.push_back({pizza + "Kind" + miss.label,
                                  std::string(region.printed),
                                  std::move(miss.text)});
            }
        }
    }
    return orders;
}

class NeitherRegionNorKind : public ::testing::TestWithParam<Order> {};

TEST_P(NeitherRegionNorKind, MakesNothing) {
    const std::unique_ptr<Pizza> pizza = makePizza(GetParam().region, GetParam().kind);

    EXPECT_EQ(madeClassName(pizza), "nothing");
}

INSTANTIATE_TEST_SUITE_P(MakePizza, NeitherRegionNorKind,
                         ::testing::ValuesIn(ordersOfNeitherRegionNorKind()),
                         [](const auto& test) { return test.param.label; });

}  // namespace
