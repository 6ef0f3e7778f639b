#ifndef TESTS_SHOPS_NAPLES_NAPLES_CHEESE_PIZZA_H
#define TESTS_SHOPS_NAPLES_NAPLES_CHEESE_PIZZA_H

#include "products/Pizza.h"

// A cheese pizza made the Naples way.
class NaplesCheesePizza final : public Pizza {
public:
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;
};

#endif  // TESTS_SHOPS_NAPLES_NAPLES_CHEESE_PIZZA_H
