#ifndef TESTS_SHOPS_NAPLES_NAPLES_PIZZA_SHOP_H
#define TESTS_SHOPS_NAPLES_NAPLES_PIZZA_SHOP_H

#include <memory>
#include <string>
#include <vector>

#include "products/Pizza.h"
#include "shops/PizzaShop.h"

// A region that the library has never heard of, added outside it the way a user adds one:
// PizzaShop and Pizza are not touched. It makes every kind the Naples way, like the regional
// shops do theirs, and it also remembers what it was asked for, so that the tests can see what
// the ordering procedure asks of a shop.
class NaplesPizzaShop final : public PizzaShop {
public:
    // The kinds that createPizza was called with, in order.
    [[nodiscard]] const std::vector<std::string>& kindsAsked() const;
    // The pizza that createPizza made last, or nullptr before the first.
    [[nodiscard]] const Pizza* lastMade() const;

private:
    [[nodiscard]] std::unique_ptr<Pizza> createPizza(std::string kind) override;
    [[nodiscard]] static std::unique_ptr<Pizza> makePizza(const std::string& kind);

    std::vector<std::string> kindsAsked_;
    const Pizza* lastMade_ = nullptr;
};

#endif  // TESTS_SHOPS_NAPLES_NAPLES_PIZZA_SHOP_H
