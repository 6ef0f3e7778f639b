#ifndef PRODUCTS_CHICAGO_CHEESE_PIZZA_H
#define PRODUCTS_CHICAGO_CHEESE_PIZZA_H

#include "products/Pizza.h"

// A cheese pizza made the Chicago way.
class ChicagoCheesePizza final : public Pizza {
public:
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;
};

#endif  // PRODUCTS_CHICAGO_CHEESE_PIZZA_H
