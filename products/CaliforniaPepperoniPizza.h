#ifndef PRODUCTS_CALIFORNIA_PEPPERONI_PIZZA_H
#define PRODUCTS_CALIFORNIA_PEPPERONI_PIZZA_H

#include "products/Pizza.h"

// A pepperoni pizza made the California way.
class CaliforniaPepperoniPizza final : public Pizza {
public:
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;
};

#endif  // PRODUCTS_CALIFORNIA_PEPPERONI_PIZZA_H
