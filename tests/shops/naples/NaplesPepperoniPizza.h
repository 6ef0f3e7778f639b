#ifndef TESTS_SHOPS_NAPLES_NAPLES_PEPPERONI_PIZZA_H
#define TESTS_SHOPS_NAPLES_NAPLES_PEPPERONI_PIZZA_H

#include "products/Pizza.h"

// A pepperoni pizza made the Naples way.
class NaplesPepperoniPizza final : public Pizza {
public:
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;
};

#endif  // TESTS_SHOPS_NAPLES_NAPLES_PEPPERONI_PIZZA_H
