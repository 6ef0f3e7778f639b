#ifndef TESTS_PRODUCTS_PIZZA_PROMISES_H
#define TESTS_PRODUCTS_PIZZA_PROMISES_H

#include <type_traits>

#include "products/Pizza.h"
#include "tests/support/ClassTraits.h"
#include "tests/support/PizzaSteps.h"

// The promises of Pizza and of every pizza class that the compiler can check. Each one is a
// static_assert that states it. A class that breaks one still compiles, and so does the program,
// which asks nothing of it; the tests' build is what stops, at products_tests, whose table of
// pizza classes names the class.

static_assert(std::is_abstract_v<Pizza>,
              "Pizza is abstract: only a pizza of some region and kind knows its steps");
static_assert(std::has_virtual_destructor_v<Pizza>,
              "Pizza has a virtual destructor: a pizza is released through std::unique_ptr<Pizza>");
// Pizza, being abstract, is never copied itself; a class derived from it is copied only if
// Pizza's copy is there to be used. The class that overrides every step of the tests' list
// stands in for any pizza: it is concrete, as tests/support/PizzaSteps.h asserts, so that its
// copy could be there at all.
static_assert(!class_traits::kCanBeCopied<PizzaSteps::EveryListedStep>,
              "Pizza is not copy-constructible: a pizza is not copied, it is made by its shop");
static_assert(!class_traits::kCanBeAssigned<Pizza>,
              "Pizza cannot be assigned: through Pizza& that would assign only the Pizza part of "
              "a pizza (slicing); ownership of the whole pizza is handed over instead");

// Checked for each class of the table of pizza classes, as its row is made.
template <typename ConcretePizza>
constexpr void checkPizzaPromises() {
    static_assert(class_traits::kDerivesPubliclyAndNotVirtuallyFrom<Pizza, ConcretePizza>,
                  "a pizza class derives publicly and not virtually from Pizza: a shop hands it "
                  "out as a Pizza, and a Pizza* to it converts back with static_cast");
    static_assert(std::is_final_v<ConcretePizza>,
                  "a pizza class is final: it is a pizza of one region and kind, and no other "
                  "class changes its steps");
    static_assert(!class_traits::kCanBeCopied<ConcretePizza>,
                  "a pizza is not copied: every pizza is a new one that its shop makes");
    static_assert(!class_traits::kCanBeAssigned<ConcretePizza>,
                  "a pizza is not assigned another: every pizza is a new one that its shop makes");
    // For each step of the list; the compiler names the step beside the class.
    PizzaSteps::forEach([](auto step) {
        static_assert(pizza_steps::kCallableOn<decltype(step), ConcretePizza>,
                      "a pizza's steps are public on its own class: whoever holds the pizza may "
                      "call them, as the benchmark does");
    });
}

#endif  // TESTS_PRODUCTS_PIZZA_PROMISES_H
