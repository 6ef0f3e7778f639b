#ifndef PRODUCTS_NY_CHEESE_PIZZA_H
#define PRODUCTS_NY_CHEESE_PIZZA_H

#include "products/Pizza.h"

// A cheese pizza made the New York way.
class NYCheesePizza final : public Pizza {
public:
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;
};

#endif  // PRODUCTS_NY_CHEESE_PIZZA_H
