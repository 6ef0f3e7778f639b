#include "shops/PizzaShop.h"

#include <memory>
#include <string>
#include <utility>

#include "products/Pizza.h"

// Defined here, out of line, so that the vtable of PizzaShop is emitted in this one unit.
PizzaShop::~PizzaShop() = default;

std::unique_ptr<Pizza> PizzaShop::orderPizza(std::string kind) {
    std::unique_ptr<Pizza> pizza = createPizza(std::move(kind));
    if (pizza) {  // empty when this shop makes no pizza of that kind
        pizza->prepare();
        pizza->bake();
        pizza->cut();
        pizza->box();
    }
    return pizza;
}
