/*
 * Makes Naples pizzas by kind and records each request: createPizza has makePizza choose the
 * class, then updates what the two accessors show.
 */
#include "tests/shops/naples/NaplesPizzaShop.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "products/Pizza.h"
#include "tests/shops/naples/NaplesCheesePizza.h"
#include "tests/shops/naples/NaplesClamPizza.h"
#include "tests/shops/naples/NaplesPepperoniPizza.h"
#include "tests/shops/naples/NaplesVeggiePizza.h"

const std::vector<std::string>& NaplesPizzaShop::kindsAsked() const {
    return kindsAsked_;
}

const Pizza* NaplesPizzaShop::lastMade() const {
    return lastMade_;
}

std::unique_ptr<Pizza> NaplesPizzaShop::createPizza(std::string kind) {
    std::unique_ptr<Pizza> pizza = makePizza(kind);
    // Moved only after makePizza has read it; a kind that gives nullptr is recorded too.
    kindsAsked_.push_back(std::move(kind));
    if (pizza) {
        // Not owned: the pointer is valid only while the caller keeps the returned pizza; a
        // nullptr result leaves the earlier one here.
        lastMade_ = pizza.get();
    }
    return pizza;
}

// The same kinds as every shop, spelled exactly.
std::unique_ptr<Pizza> NaplesPizzaShop::makePizza(const std::string& kind) {
    if (kind == "cheese") {
        return std::make_unique<NaplesCheesePizza>();
    }
    if (kind == "clam") {
        return std::make_unique<NaplesClamPizza>();
    }
    if (kind == "pepperoni") {
        return std::make_unique<NaplesPepperoniPizza>();
    }
    if (kind == "veggie") {
        return std::make_unique<NaplesVeggiePizza>();
    }
    return nullptr;
}
