#include "shops/NYPizzaShop.h"

#include <memory>
#include <string>

#include "products/NYCheesePizza.h"
#include "products/NYClamPizza.h"
#include "products/NYPepperoniPizza.h"
#include "products/NYVeggiePizza.h"
#include "products/Pizza.h"

// Only the kinds below, spelled exactly, make a pizza: case counts and spaces are not trimmed.
std::unique_ptr<Pizza> NYPizzaShop::createPizza(std::string kind) {
    if (kind == "cheese") {
        return std::make_unique<NYCheesePizza>();
    }
    if (kind == "clam") {
        return std::make_unique<NYClamPizza>();
    }
    if (kind == "pepperoni") {
        return std::make_unique<NYPepperoniPizza>();
    }
    if (kind == "veggie") {
        return std::make_unique<NYVeggiePizza>();
    }
    return nullptr;
}
