// PizzaShop is abstract: it leaves createPizza to the regions, so a shop of no region cannot be
// opened. The client opens a regional shop instead.

#include <memory>

#include "products/Pizza.h"
#include "shops/NYPizzaShop.h"
#include "shops/PizzaShop.h"  // IWYU pragma: keep (the rejected twin names PizzaShop)

namespace {

[[maybe_unused]] std::unique_ptr<Pizza> orderCheese() {
#ifdef PIZZA_REJECTED
    PizzaShop shop;
#else
    NYPizzaShop shop;
#endif
    return shop.orderPizza("cheese");
}

}  // namespace
