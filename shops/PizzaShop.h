#ifndef SHOPS_PIZZA_SHOP_H
#define SHOPS_PIZZA_SHOP_H

#include <memory>
#include <string>

#include "products/Pizza.h"

// The creator of the factory method. Every shop orders pizzas the same way, through the
// non-virtual orderPizza; what differs from region to region is only which pizza the private
// factory method createPizza makes for a kind. A new region is a new subclass that overrides
// createPizza: this class and its ordering procedure stay as they are.
class PizzaShop {
public:
    virtual ~PizzaShop();

    // Shops are used by pointer only; copying through the base would slice.
    PizzaShop(const PizzaShop&) = delete;
    PizzaShop& operator=(const PizzaShop&) = delete;
    PizzaShop(PizzaShop&&) = delete;
    PizzaShop& operator=(PizzaShop&&) = delete;

    // Makes a pizza of the given kind and prepares, bakes, cuts and boxes it, in that order.
    // The caller becomes the pizza's only owner. Returns an empty pointer, having run no step,
    // when this shop makes no pizza of that kind.
    [[nodiscard]] std::unique_ptr<Pizza> orderPizza(std::string kind);

protected:
    PizzaShop() = default;

private:
    // The factory method: a new pizza of this shop's region for the kind, or an empty pointer
    // when the shop makes no such pizza. Private, so that code outside the shops gets a pizza from
    // a shop only by ordering it.
    [[nodiscard]] virtual std::unique_ptr<Pizza> createPizza(std::string kind) = 0;
};

#endif  // SHOPS_PIZZA_SHOP_H
