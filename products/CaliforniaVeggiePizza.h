#ifndef PRODUCTS_CALIFORNIA_VEGGIE_PIZZA_H
#define PRODUCTS_CALIFORNIA_VEGGIE_PIZZA_H

#include "products/Pizza.h"

// A veggie pizza made the California way.
class CaliforniaVeggiePizza final : public Pizza {
public:
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;
};

#endif  // PRODUCTS_CALIFORNIA_VEGGIE_PIZZA_H
