// Pizzas are not copied: every pizza is a new one that its shop makes. Referring to one is fine.

#include "products/NYCheesePizza.h"

namespace {

[[maybe_unused]] void boxAgain(NYCheesePizza& pizza) {
#ifdef PIZZA_REJECTED
    NYCheesePizza again = pizza;
#else
    NYCheesePizza& again = pizza;
#endif
    again.box();
}

}  // namespace
