#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Pizza.h"
#include "PizzaShop.h"
#include "StdoutRecorder.h"

// A region that the library has never heard of, added here without touching PizzaShop: its
// shop and pizza record what the ordering procedure asks of them instead of printing.
namespace {

using CallLog = std::vector<std::string>;

class NaplesPizza final : public Pizza {
public:
    explicit NaplesPizza(CallLog& log) : log_(&log) {}

    void prepare() override {
        log_->emplace_back("prepare");
    }
    void bake() override {
        log_->emplace_back("bake");
    }
    void cut() override {
        log_->emplace_back("cut");
    }
    void box() override {
        log_->emplace_back("box");
    }

private:
    CallLog* log_;
};

// Makes a NaplesPizza for every kind but "nothing", for which it makes none.
class NaplesPizzaShop final : public PizzaShop {
public:
    explicit NaplesPizzaShop(CallLog& log) : log_(&log) {}

    [[nodiscard]] const Pizza* lastMade() const {
        return lastMade_;
    }

private:
    std::unique_ptr<Pizza> createPizza(std::string kind) override {
        log_->push_back("create " + kind);
        if (kind == "nothing") {
            return nullptr;
        }
        auto pizza = std::make_unique<NaplesPizza>(*log_);
        lastMade_ = pizza.get();
        return pizza;
    }

    CallLog* log_;
    const Pizza* lastMade_ = nullptr;
};

class OrderingProcedure : public ::testing::Test {
protected:
    CallLog log;
    NaplesPizzaShop naples{log};
    PizzaShop& shop = naples;
    const StdoutRecorder out;
};

TEST_F(OrderingProcedure, CreatesThePizzaOfTheKindThenPreparesBakesCutsAndBoxesItOnce) {
    const std::unique_ptr<Pizza> pizza = shop.orderPizza("marinara");

    EXPECT_EQ(log, (CallLog{"create marinara", "prepare", "bake", "cut", "box"}));
    ASSERT_NE(pizza, nullptr);
    EXPECT_EQ(pizza.get(), naples.lastMade());
    EXPECT_EQ(out.written(), "") << "the procedure itself prints nothing";
}

TEST_F(OrderingProcedure, RunsInFullForEveryOrder) {
    const std::unique_ptr<Pizza> first = shop.orderPizza("marinara");
    const std::unique_ptr<Pizza> second = shop.orderPizza("margherita");

    EXPECT_EQ(log, (CallLog{"create marinara", "prepare", "bake", "cut", "box", "create margherita",
                            "prepare", "bake", "cut", "box"}));
    EXPECT_NE(first, second);
}

TEST_F(OrderingProcedure, LeavesTheCallersKindUnchanged) {
    const std::string kind = "marinara";
    const std::unique_ptr<Pizza> pizza = shop.orderPizza(kind);

    EXPECT_EQ(kind, "marinara");
    EXPECT_EQ(log.front(), "create marinara");
}

TEST_F(OrderingProcedure, RunsNoStepAndReturnsNothingWhenTheShopMakesNoPizza) {
    EXPECT_EQ(shop.orderPizza("nothing"), nullptr);
    EXPECT_EQ(log, CallLog{"create nothing"});
}

}  // namespace
