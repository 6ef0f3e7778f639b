// Assigning one shop to another through PizzaShop& would copy only the PizzaShop part of it
// (slicing), so PizzaShop has no assignment. Ownership of the whole shop is handed over instead.

#include <memory>
#include <utility>

#include "shops/PizzaShop.h"

namespace {

[[maybe_unused]] void replace(std::unique_ptr<PizzaShop>& kept, std::unique_ptr<PizzaShop>& other) {
#ifdef PIZZA_REJECTED
    *kept = *other;
#else
    kept = std::move(other);
#endif
}

}  // namespace
