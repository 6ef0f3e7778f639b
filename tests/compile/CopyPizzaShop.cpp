// Shops are not copied: a shop is used through a pointer or a reference to PizzaShop.

#include <memory>

#include "products/Pizza.h"
#include "shops/NYPizzaShop.h"

namespace {

[[maybe_unused]] std::unique_ptr<Pizza> orderFromTheSameShop(NYPizzaShop& shop) {
#ifdef PIZZA_REJECTED
    NYPizzaShop same = shop;
#else
    NYPizzaShop& same = shop;
#endif
    return same.orderPizza("veggie");
}

}  // namespace
