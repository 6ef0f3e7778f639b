#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "CaliforniaCheesePizza.h"
#include "CaliforniaClamPizza.h"
#include "CaliforniaPepperoniPizza.h"
#include "CaliforniaVeggiePizza.h"
#include "ChicagoCheesePizza.h"
#include "ChicagoClamPizza.h"
#include "ChicagoPepperoniPizza.h"
#include "ChicagoVeggiePizza.h"
#include "NYCheesePizza.h"
#include "NYClamPizza.h"
#include "NYPepperoniPizza.h"
#include "NYVeggiePizza.h"
#include "Pizza.h"
#include "PizzaLines.h"
#include "StdoutRecorder.h"

namespace {

template <typename ConcretePizza>
std::unique_ptr<Pizza> make() {
    return std::make_unique<ConcretePizza>();
}

using Step = void (Pizza::*)();

// The steps in the order that an order runs them, beside their verbs in kStepVerbs.
constexpr std::array<Step, 4> kSteps{&Pizza::prepare, &Pizza::bake, &Pizza::cut, &Pizza::box};

struct PizzaClass {
    const char* name;
    std::unique_ptr<Pizza> (*make)();
    std::string_view region;
    std::string_view kind;
};

const std::array<PizzaClass, 12> kPizzaClasses{{
    {"NYCheesePizza", &make<NYCheesePizza>, "New York", "cheese"},
    {"NYClamPizza", &make<NYClamPizza>, "New York", "clam"},
    {"NYPepperoniPizza", &make<NYPepperoniPizza>, "New York", "pepperoni"},
    {"NYVeggiePizza", &make<NYVeggiePizza>, "New York", "veggie"},
    {"ChicagoCheesePizza", &make<ChicagoCheesePizza>, "Chicago", "cheese"},
    {"ChicagoClamPizza", &make<ChicagoClamPizza>, "Chicago", "clam"},
    {"ChicagoPepperoniPizza", &make<ChicagoPepperoniPizza>, "Chicago", "pepperoni"},
    {"ChicagoVeggiePizza", &make<ChicagoVeggiePizza>, "Chicago", "veggie"},
    {"CaliforniaCheesePizza", &make<CaliforniaCheesePizza>, "California", "cheese"},
    {"CaliforniaClamPizza", &make<CaliforniaClamPizza>, "California", "clam"},
    {"CaliforniaPepperoniPizza", &make<CaliforniaPepperoniPizza>, "California", "pepperoni"},
    {"CaliforniaVeggiePizza", &make<CaliforniaVeggiePizza>, "California", "veggie"},
}};

// Test names and failure messages show the class's name.
void PrintTo(const PizzaClass& pizzaClass, std::ostream* out) {
    *out << pizzaClass.name;
}

class EveryPizzaClass : public ::testing::TestWithParam<PizzaClass> {};

TEST_P(EveryPizzaClass, EachStepWritesTheLineOfItsRegionKindAndVerb) {
    const PizzaClass& pizzaClass = GetParam();
    const std::unique_ptr<Pizza> pizza = pizzaClass.make();
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        SCOPED_TRACE(kStepVerbs.at(i));
        const StdoutRecorder out;
        (pizza.get()->*kSteps.at(i))();
        EXPECT_EQ(out.written(), stepLine(kStepVerbs.at(i), pizzaClass.region, pizzaClass.kind));
    }
}

// The step's own flush also delivers whatever other code wrote before it without flushing.
TEST_P(EveryPizzaClass, EachStepFlushesItsLineAndWhatWasWrittenBefore) {
    const std::unique_ptr<Pizza> pizza = GetParam().make();
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        SCOPED_TRACE(kStepVerbs.at(i));
        const StdoutRecorder out;
        std::cout << "   I'd like a pizza\n";
        (pizza.get()->*kSteps.at(i))();
        EXPECT_EQ(out.flushCount(), 1U);
        EXPECT_EQ(out.flushed(), out.written());
    }
}

INSTANTIATE_TEST_SUITE_P(PizzaFamily, EveryPizzaClass, ::testing::ValuesIn(kPizzaClasses),
                         [](const auto& test) { return std::string(test.param.name); });

// Literal bytes, independent of how the tests compose lines: one tab and no other leading
// space, the region's full name, and nothing between the full stop and the newline.
TEST(StepLines, AreTheExactTextsOfTheTranscript) {
    struct Literal {
        std::unique_ptr<Pizza> (*make)();
        Step step;
        std::string_view line;
    };
    const std::array<Literal, 5> literals{{
        {&make<NYCheesePizza>, &Pizza::cut, "\tCuting the New York cheese pizza.\n"},
        {&make<NYVeggiePizza>, &Pizza::box, "\tBoxing the New York veggie pizza.\n"},
        {&make<ChicagoPepperoniPizza>, &Pizza::bake, "\tBaking the Chicago pepperoni pizza.\n"},
        {&make<CaliforniaClamPizza>, &Pizza::cut, "\tCuting the California clam pizza.\n"},
        {&make<ChicagoClamPizza>, &Pizza::prepare, "\tPreparing the Chicago clam pizza.\n"},
    }};
    for (const Literal& literal : literals) {
        const StdoutRecorder out;
        (literal.make().get()->*literal.step)();
        EXPECT_EQ(out.written(), literal.line);
    }
}

TEST(PizzaSteps, PrintInCallOrderWhateverTheOrderAndHowEverOften) {
    NYCheesePizza pizza;
    const StdoutRecorder out;
    pizza.box();
    pizza.prepare();
    pizza.bake();
    pizza.bake();
    EXPECT_EQ(out.written(), stepLine("Boxing", "New York", "cheese") +
                                 stepLine("Preparing", "New York", "cheese") +
                                 stepLine("Baking", "New York", "cheese") +
                                 stepLine("Baking", "New York", "cheese"));
}

}  // namespace
