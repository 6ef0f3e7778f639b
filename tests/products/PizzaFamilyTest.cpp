#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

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
#include "tests/products/PizzaPromises.h"
#include "tests/support/ClassNames.h"
#include "tests/support/Kinds.h"
#include "tests/support/PizzaLines.h"
#include "tests/support/PizzaSteps.h"
#include "tests/support/StdoutRecorder.h"

namespace {

template <typename ConcretePizza>
std::unique_ptr<Pizza> make() {
    return std::make_unique<ConcretePizza>();
}

struct PizzaClass {
    const std::type_info* type;
    std::unique_ptr<Pizza> (*make)();
    std::string_view region;  // as the pizza prints it
};

template <typename ConcretePizza>
constexpr PizzaClass pizza(std::string_view region) {
    checkPizzaPromises<ConcretePizza>();
    return {&typeid(ConcretePizza), &make<ConcretePizza>, region};
}

// Every pizza class of the products library, each with the region that it prints. Its kind is
// the one that its name ends with.
constexpr std::array kPizzaClasses{
    pizza<NYCheesePizza>("New York"),
    pizza<NYClamPizza>("New York"),
    pizza<NYPepperoniPizza>("New York"),
    pizza<NYVeggiePizza>("New York"),
    pizza<ChicagoCheesePizza>("Chicago"),
    pizza<ChicagoClamPizza>("Chicago"),
    pizza<ChicagoPepperoniPizza>("Chicago"),
    pizza<ChicagoVeggiePizza>("Chicago"),
    pizza<CaliforniaCheesePizza>("California"),
    pizza<CaliforniaClamPizza>("California"),
    pizza<CaliforniaPepperoniPizza>("California"),
    pizza<CaliforniaVeggiePizza>("California"),
};

// The pizza classes that the products library builds, as CMake lists them
// (tests/products/CMakeLists.txt).
std::vector<std::string_view> pizzasOfTheLibrary() {
    return {PIZZA_PRODUCTS_CLASSES};
}

std::string nameOf(const PizzaClass& pizzaClass) {
    return classNameOf(*pizzaClass.type);
}

// Where the class's steps are written, for a failure message.
std::string sourceOf(const PizzaClass& pizzaClass) {
    const std::string_view unit = unitOfClass(nameOf(pizzaClass), pizzasOfTheLibrary());
    return unit.empty() ? "its source unit" : std::string(unit) + ".cpp";
}

// The kind whose name in class names a pizza class's name ends with, then "Pizza": clam in
// "SeattleClamPizza", and four cheese in "SeattleFourCheesePizza" (the longest ending, not
// cheese); none when the name ends in no kind of kKindNames.
const Kind* kindInName(std::string_view name) {
    const Kind* found = nullptr;
    for (const Kind& kind : kKindNames) {
        const std::string ending = std::string(kind.inClassNames) + "Pizza";
        const bool endsWithIt =
            name.size() >= ending.size() && name.substr(name.size() - ending.size()) == ending;
        if (endsWithIt &&
            (found == nullptr || kind.inClassNames.size() > found->inClassNames.size())) {
            found = &kind;
        }
    }
    return found;
}

// Test names and failure messages show the class's name.
void PrintTo(const PizzaClass& pizzaClass, std::ostream* out) {
    *out << nameOf(pizzaClass);
}

class EveryPizzaClass : public ::testing::TestWithParam<PizzaClass> {
protected:
    static const Kind* kind() {
        return kindInName(nameOf(GetParam()));
    }
};

TEST_P(EveryPizzaClass, IsOfAKindThatEveryShopMakes) {
    EXPECT_NE(kind(), nullptr) << nameOf(GetParam())
                               << " is named after no kind of kKindNames: add its kind to "
                               << "kKindNames in tests/support/Kinds.h: Kind{\"<as printed>\", "
                               << "\"<as in " << nameOf(GetParam()) << ">\"},";
}

TEST_P(EveryPizzaClass, EachStepWritesTheLineOfItsRegionKindAndVerb) {
    const PizzaClass& pizzaClass = GetParam();
    ASSERT_NE(kind(), nullptr) << "no line to expect: the kind of " << nameOf(pizzaClass)
                               << " is not in kKindNames (see IsOfAKindThatEveryShopMakes)";
    const std::unique_ptr<Pizza> pizza = pizzaClass.make();
    for (const pizza_steps::Step& step : kPizzaSteps) {
        SCOPED_TRACE(step.verb);
        const StdoutRecorder out;
        step.on(*pizza);
        EXPECT_EQ(out.written(), stepLine(step.verb, pizzaClass.region, kind()->printed))
            << (out.written().find("Cutting") != std::string::npos
                    ? "Cuting, with one t, is the program's own spelling"
                    : "");
    }
}

// The step's own flush also delivers whatever other code wrote before it without flushing.
TEST_P(EveryPizzaClass, EachStepFlushesItsLineAndWhatWasWrittenBefore) {
    const std::unique_ptr<Pizza> pizza = GetParam().make();
    for (const pizza_steps::Step& step : kPizzaSteps) {
        SCOPED_TRACE(step.verb);
        const StdoutRecorder out;
        std::cout << "   I'd like a pizza\n";
        step.on(*pizza);
        EXPECT_EQ(out.flushCount(), 1U) << "each step ends its line with std::endl, which flushes "
                                        << "it once, in " << sourceOf(GetParam());
        EXPECT_EQ(out.flushed(), out.written());
    }
}

INSTANTIATE_TEST_SUITE_P(PizzaFamily, EveryPizzaClass, ::testing::ValuesIn(kPizzaClasses),
                         [](const auto& test) { return nameOf(test.param); });

// ----- Every pizza class of the library is in the table -----

bool isInTheTable(std::string_view name) {
    return std::any_of(kPizzaClasses.begin(),
                       kPizzaClasses.end(),
                       [name](const PizzaClass& pizzaClass) { return nameOf(pizzaClass) == name; });
}

class EveryPizzaClassOfTheLibrary : public ::testing::TestWithParam<std::string_view> {};

TEST_P(EveryPizzaClassOfTheLibrary, IsInTheTableOfPizzaClasses) {
    const std::string_view name = classOfUnit(GetParam());
    EXPECT_TRUE(isInTheTable(name))
        << name << " is built by the products library but is not tested: add to "
        << "kPizzaClasses in tests/products/PizzaFamilyTest.cpp: pizza<" << name
        << ">(\"<region as it prints it>\"),";
}

INSTANTIATE_TEST_SUITE_P(PizzaFamily, EveryPizzaClassOfTheLibrary,
                         ::testing::ValuesIn(pizzasOfTheLibrary()),
                         [](const auto& test) { return std::string(classOfUnit(test.param)); });

// Literal bytes, independent of how the tests compose lines: one tab and no other leading
// space, the region's full name, and nothing between the full stop and the newline.
TEST(StepLines, AreTheExactTextsOfTheTranscript) {
    struct Literal {
        std::unique_ptr<Pizza> (*make)();
        void (Pizza::*step)();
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
    EXPECT_EQ(
        out.written(),
        stepLine("Boxing", "New York", "cheese") + stepLine("Preparing", "New York", "cheese") +
            stepLine("Baking", "New York", "cheese") + stepLine("Baking", "New York", "cheese"));
}

}  // namespace
