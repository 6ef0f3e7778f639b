// Lines that the compiler refuses, but for another reason than any check here names, while the
// build log around their errors holds the words of those reasons: the checks read the errors'
// messages only, and each of these must fail its check. Every line is swapped in by its own
// macro, PIZZA_REJECTED_<case>; as it stands, the file compiles.

#include <memory>

#include "products/Pizza.h"
#include "shops/PizzaShop.h"

namespace {

#ifdef PIZZA_REJECTED_UndeclaredName
// A name declared nowhere. The compiler echoes the line, and with it the words in its comment.
[[maybe_unused]] void order(PizzaShop& shop) {
    const std::unique_ptr<Pizza> pizza = cheeseFrom(shop);  // private abstract deleted nodiscard
}
#elif defined(PIZZA_REJECTED_AssignmentFromAnotherType)
// No assignment takes an int; the notes list Pizza's own assignments, each "(deleted)".
[[maybe_unused]] void assign(Pizza& pizza) {
    pizza = 1;
}
#elif defined(PIZZA_REJECTED_OrderWithoutKind)
// A missing argument; a note echoes the declaration of orderPizza, [[nodiscard]] included.
[[maybe_unused]] void order(PizzaShop& shop) {
    const std::unique_ptr<Pizza> pizza = shop.orderPizza();
}
#else
[[maybe_unused]] void order(PizzaShop& shop) {
    const std::unique_ptr<Pizza> pizza = shop.orderPizza("cheese");
}
#endif

}  // namespace
