#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "products/Pizza.h"
#include "shops/PizzaShop.h"
#include "tests/shops/naples/NaplesPizzaShop.h"
#include "tests/support/PizzaLines.h"
#include "tests/support/StdoutRecorder.h"

// The one ordering procedure that every shop follows, seen through the Naples shop, which
// remembers what it was asked for, and its pizzas, which print their steps as every pizza does.
namespace {

using Kinds = std::vector<std::string>;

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
TEST_F(OrderingProcedure, CreatesThePizzaOfTheKindThenPreparesBakesCutsAndBoxesItOnce) {
    const std::unique_ptr<Pizza> pizza = shop().orderPizza("clam");

    EXPECT_EQ(naples().kindsAsked(), Kinds{"clam"});
    ASSERT_NE(pizza, nullptr);
    EXPECT_EQ(pizza.get(), naples().lastMade()) << "the caller gets the pizza that was made";
    EXPECT_EQ(printed(), orderLines("Naples", "clam"));
}

TEST_F(OrderingProcedure, RunsInFullForEveryOrder) {
    const std::unique_ptr<Pizza> first = shop().orderPizza("veggie");
    const std::unique_ptr<Pizza> second = shop().orderPizza("cheese");

    EXPECT_EQ(naples().kindsAsked(), (Kinds{"veggie", "cheese"}));
    EXPECT_NE(first, second);
    EXPECT_EQ(printed(), orderLines("Naples", "veggie") + orderLines("Naples", "cheese"));
}

TEST_F(OrderingProcedure, LeavesTheCallersKindUnchanged) {
    const std::string kind = "pepperoni";
    const std::unique_ptr<Pizza> pizza = shop().orderPizza(kind);

    EXPECT_EQ(kind, "pepperoni");
    EXPECT_EQ(naples().kindsAsked(), Kinds{"pepperoni"});
}

TEST_F(OrderingProcedure, RunsNoStepAndReturnsNothingWhenTheShopMakesNoPizza) {
    EXPECT_EQ(shop().orderPizza("calzone"), nullptr);
    EXPECT_EQ(naples().kindsAsked(), Kinds{"calzone"});
    EXPECT_EQ(printed(), "");
}

}  // namespace
