#ifndef SHOPS_CALIFORNIA_PIZZA_SHOP_H
#define SHOPS_CALIFORNIA_PIZZA_SHOP_H

#include <memory>
#include <string>

#include "products/Pizza.h"
#include "shops/PizzaShop.h"

// A shop that makes every kind the California way.
class CaliforniaPizzaShop final : public PizzaShop {
private:
    [[nodiscard]] std::unique_ptr<Pizza> createPizza(std::string kind) override;
};

#endif  // SHOPS_CALIFORNIA_PIZZA_SHOP_H
