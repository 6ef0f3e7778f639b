#ifndef PRODUCTS_CALIFORNIA_CHEESE_PIZZA_H
#define PRODUCTS_CALIFORNIA_CHEESE_PIZZA_H

#include "products/Pizza.h"

// A cheese pizza made the California way.
class CaliforniaCheesePizza final : public Pizza {
public:
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;
};

#endif  // PRODUCTS_CALIFORNIA_CHEESE_PIZZA_H
