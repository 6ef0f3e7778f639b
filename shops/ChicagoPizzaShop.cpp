#include "shops/ChicagoPizzaShop.h"

#include <memory>
#include <string>

#include "products/ChicagoCheesePizza.h"
#include "products/ChicagoClamPizza.h"
#include "products/ChicagoPepperoniPizza.h"
#include "products/ChicagoVeggiePizza.h"
#include "products/Pizza.h"

// Only the kinds below, spelled exactly, make a pizza: case counts and spaces are not trimmed.
std::unique_ptr<Pizza> ChicagoPizzaShop::createPizza(std::string kind) {
    if (kind == "cheese") {
        return std::make_unique<ChicagoCheesePizza>();
    }
    if (kind == "clam") {
        return std::make_unique<ChicagoClamPizza>();
    }
    if (kind == "pepperoni") {
        return std::make_unique<ChicagoPepperoniPizza>();
    }
    if (kind == "veggie") {
        return std::make_unique<ChicagoVeggiePizza>();
    }
    return nullptr;
}
