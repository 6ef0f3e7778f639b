// Lines that the compiler refuses, but for another reason than the checks here name, while its
// messages around the error hold the names and words of those reasons: each must fail its
// check. Every line is swapped in by its own macro, PIZZA_REJECTED_<case>; as it stands, the
// file compiles.

#include <memory>
#include <string>

#include "products/Pizza.h"
#include "shops/PizzaShop.h"

namespace {

#ifdef PIZZA_REJECTED_OrderWithoutKind
// A missing argument; a note shows the declaration of orderPizza, [[nodiscard]] included.
[[maybe_unused]] void order(PizzaShop& shop) {
    shop.orderPizza();
}
#else
[[maybe_unused]] void order(PizzaShop& shop) {
    const std::unique_ptr<Pizza> pizza = shop.orderPizza("cheese");
}
#endif

class ShopWithAFinalOrderPizza final : public PizzaShop {
#ifdef PIZZA_REJECTED_FinalOrderPizza
    // final, not override, on orderPizza: the error says that only a virtual function takes it.
    [[nodiscard]] std::unique_ptr<Pizza> orderPizza(std::string kind) final;
#endif
    [[nodiscard]] std::unique_ptr<Pizza> createPizza(std::string /*kind*/) override {
        return nullptr;
    }
};

}  // namespace
