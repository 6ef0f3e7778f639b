#ifndef SIMPLE_FACTORY_MAKE_PIZZA_H
#define SIMPLE_FACTORY_MAKE_PIZZA_H

#include <memory>
#include <string_view>

#include "products/Pizza.h"

// The simple factory: one function that knows every pizza class there is, and picks one by the
// region's name as the pizzas print it ("New York", "Chicago", ...) and by the kind.
// Returns an empty pointer for a region or a kind that it does not know.
[[nodiscard]] std::unique_ptr<Pizza> makePizza(std::string_view region, std::string_view kind);

#endif  // SIMPLE_FACTORY_MAKE_PIZZA_H
