#ifndef PRODUCTS_CHICAGO_PEPPERONI_PIZZA_H
#define PRODUCTS_CHICAGO_PEPPERONI_PIZZA_H

#include "products/Pizza.h"

// A pepperoni pizza made the Chicago way.
class ChicagoPepperoniPizza final : public Pizza {
public:
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;
};

#endif  // PRODUCTS_CHICAGO_PEPPERONI_PIZZA_H
