#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "products/Pizza.h"
#include "shops/PizzaShop.h"
#include "tests/shops/naples/NaplesPizzaShop.h"
#include "tests/support/Kinds.h"
#include "tests/support/PizzaLines.h"
#include "tests/support/StdoutRecorder.h"

// The one ordering procedure that every shop follows, seen through the Naples shop, which
// remembers what it was asked for, and its pizzas, which print their steps as every pizza does.
namespace {

using Kinds = std::vector<std::string>;

// Two kinds of kKinds, and a word that is none.
constexpr std::string_view kFirstKind = kKinds.front();
constexpr std::string_view kSecondKind = kKinds.at(1);
constexpr std::string_view kNotAKind = "calzone";

class OrderingProcedure : public ::testing::Test {
protected:
    // The shop as any client sees it: a PizzaShop, of no region in particular.
    PizzaShop& shop() {
        return naples_;
    }
    [[nodiscard]] const NaplesPizzaShop& naples() const {
        return naples_;
    }
    [[nodiscard]] std::string printed() const {
        return out_.written();
    }

private:
    NaplesPizzaShop naples_;
    StdoutRecorder out_;
};

// orderPizza cannot name a pizza class, so the pizza whose steps print is the one that
// createPizza made; the procedure itself prints nothing.
TEST_F(OrderingProcedure, CreatesThePizzaOfTheKindThenRunsEachOfItsStepsOnceInOrder) {
    const std::unique_ptr<Pizza> pizza = shop().orderPizza(std::string(kFirstKind));

    EXPECT_EQ(naples().kindsAsked(), Kinds{std::string(kFirstKind)});
    ASSERT_NE(pizza, nullptr);
    EXPECT_EQ(pizza.get(), naples().lastMade()) << "the caller gets the pizza that was made";
    EXPECT_EQ(printed(), orderLines("Naples", kFirstKind));
}

TEST_F(OrderingProcedure, RunsInFullForEveryOrder) {
    const std::unique_ptr<Pizza> first = shop().orderPizza(std::string(kSecondKind));
    const std::unique_ptr<Pizza> second = shop().orderPizza(std::string(kFirstKind));

    EXPECT_EQ(naples().kindsAsked(), (Kinds{std::string(kSecondKind), std::string(kFirstKind)}));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(printed(), orderLines("Naples", kSecondKind) + orderLines("Naples", kFirstKind));
}

TEST_F(OrderingProcedure, RunsNoStepAndReturnsNothingWhenTheShopMakesNoPizza) {
    EXPECT_EQ(shop().orderPizza(std::string(kNotAKind)), nullptr);
    EXPECT_EQ(naples().kindsAsked(), Kinds{std::string(kNotAKind)});
    EXPECT_EQ(printed(), "");
}

}  // namespace
