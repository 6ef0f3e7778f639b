// Assigning one pizza to another through Pizza& would copy only the Pizza part of it (slicing),
// so Pizza has no assignment. Ownership of the whole pizza is handed over instead.

#include <memory>
#include <utility>

#include "products/Pizza.h"

namespace {

[[maybe_unused]] void replace(std::unique_ptr<Pizza>& kept, std::unique_ptr<Pizza>& other) {
#ifdef PIZZA_REJECTED
    *kept = *other;
#else
    kept = std::move(other);
#endif
}

}  // namespace
