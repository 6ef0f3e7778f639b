// orderPizza is not virtual: every shop takes an order through the one procedure of PizzaShop,
// and no shop can replace it with its own. A shop overrides createPizza instead.

#include <memory>
#include <string>

#include "products/Pizza.h"
#include "shops/PizzaShop.h"

namespace {

class ShopWithItsOwnProcedure final : public PizzaShop {
public:
#ifdef PIZZA_REJECTED
    [[nodiscard]] std::unique_ptr<Pizza> orderPizza(std::string kind) override;
#endif

private:
    [[nodiscard]] std::unique_ptr<Pizza> createPizza(std::string /*kind*/) override {
        return nullptr;
    }
};

}  // namespace
