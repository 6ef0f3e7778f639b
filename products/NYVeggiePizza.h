#ifndef PRODUCTS_NY_VEGGIE_PIZZA_H
#define PRODUCTS_NY_VEGGIE_PIZZA_H

#include "products/Pizza.h"

// A veggie pizza made the New York way.
class NYVeggiePizza final : public Pizza {
public:
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;
};

#endif  // PRODUCTS_NY_VEGGIE_PIZZA_H
