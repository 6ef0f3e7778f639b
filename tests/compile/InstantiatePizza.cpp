// Pizza is abstract: only a pizza of some region and kind knows how it is prepared, baked, cut
// and boxed. A concrete pizza can be made instead (the shops make them).

#include "products/NYCheesePizza.h"
#include "products/Pizza.h"  // IWYU pragma: keep (the rejected twin names Pizza)

namespace {

[[maybe_unused]] void prepareOne() {
#ifdef PIZZA_REJECTED
    Pizza pizza;
#else
    NYCheesePizza pizza;
#endif
    pizza.prepare();
}

}  // namespace
