// orderPizza is [[nodiscard]]: the caller is the only owner of the pizza it returns, so an order
// whose result is dropped is a mistake, and with warnings as errors it does not compile. The
// caller keeps the pizza instead.

#include <memory>

#include "products/Pizza.h"
#include "shops/PizzaShop.h"

namespace {

[[maybe_unused]] void orderCheese(PizzaShop& shop) {
#ifdef PIZZA_REJECTED
    shop.orderPizza("cheese");
#else
    const std::unique_ptr<Pizza> pizza = shop.orderPizza("cheese");
#endif
}

}  // namespace
