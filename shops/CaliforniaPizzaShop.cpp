#include "shops/CaliforniaPizzaShop.h"

#include <memory>
#include <string>

#include "products/CaliforniaCheesePizza.h"
#include "products/CaliforniaClamPizza.h"
#include "products/CaliforniaPepperoniPizza.h"
#include "products/CaliforniaVeggiePizza.h"
#include "products/Pizza.h"

// Only the kinds below, spelled exactly, make a pizza: case counts and spaces are not trimmed.
std::unique_ptr<Pizza> CaliforniaPizzaShop::createPizza(std::string kind) {
    if (kind == "cheese") {
        return std::make_unique<CaliforniaCheesePizza>();
    }
    if (kind == "clam") {
        return std::make_unique<CaliforniaClamPizza>();
    }
    if (kind == "pepperoni") {
        return std::make_unique<CaliforniaPepperoniPizza>();
    }
    if (kind == "veggie") {
        return std::make_unique<CaliforniaVeggiePizza>();
    }
    return nullptr;
}
