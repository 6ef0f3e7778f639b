// createPizza is private: outside the shop classes, a pizza is had only by ordering it, so that
// no pizza skips the ordering procedure. The client orders instead.

#include <memory>

#include "products/Pizza.h"
#include "shops/PizzaShop.h"

namespace {

[[maybe_unused]] std::unique_ptr<Pizza> cheeseFrom(PizzaShop& shop) {
#ifdef PIZZA_REJECTED
    return shop.createPizza("cheese");
#else
    return shop.orderPizza("cheese");
#endif
}

}  // namespace
