/*
 * Chooses a concrete pizza by comparing region and kind in a chain of tests, and returns a new
 * object that the caller owns. No step is run here: unlike orderPizza, it leaves prepare, bake,
 * cut and box to the caller. No two tests accept the same pair, so their order affects only the
 * number of comparisons, not the result.
 */
#include "simple-factory/MakePizza.h"

#include <memory>
#include <string_view>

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

// One test for every region and kind: the function grows with each of them, which is what this
// version of the story is here to show, so clang-tidy is told not to measure how complex it is.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
std::unique_ptr<Pizza> makePizza(std::string_view region, std::string_view kind) {
    // Both texts must match exactly, case included: "new york" passes none of the tests.
    if (region == "New York" && kind == "cheese") {
        return std::make_unique<NYCheesePizza>();
    }
    if (region == "New York" && kind == "clam") {
        return std::make_unique<NYClamPizza>();
    }
    if (region == "New York" && kind == "pepperoni") {
        return std::make_unique<NYPepperoniPizza>();
    }
    if (region == "New York" && kind == "veggie") {
        return std::make_unique<NYVeggiePizza>();
    }
    // For "Chicago" and "clam", the four tests above stop at the region, this one fails on the
    // kind, and the next one matches.
    if (region == "Chicago" && kind == "cheese") {
        return std::make_unique<ChicagoCheesePizza>();
    }
    if (region == "Chicago" && kind == "clam") {
        return std::make_unique<ChicagoClamPizza>();
    }
    if (region == "Chicago" && kind == "pepperoni") {
        return std::make_unique<ChicagoPepperoniPizza>();
    }
    if (region == "Chicago" && kind == "veggie") {
        return std::make_unique<ChicagoVeggiePizza>();
    }
    if (region == "California" && kind == "cheese") {
        return std::make_unique<CaliforniaCheesePizza>();
    }
    if (region == "California" && kind == "clam") {
        return std::make_unique<CaliforniaClamPizza>();
    }
    if (region == "California" && kind == "pepperoni") {
        return std::make_unique<CaliforniaPepperoniPizza>();
    }
    if (region == "California" && kind == "veggie") {
        return std::make_unique<CaliforniaVeggiePizza>();
    }
    // A known region with an unknown kind ends here too, so the pointer needs a test before any
    // step is called on it.
    return nullptr;
}
