#ifndef PRODUCTS_CALIFORNIA_CLAM_PIZZA_H
#define PRODUCTS_CALIFORNIA_CLAM_PIZZA_H

#include "products/Pizza.h"

// A clam pizza made the California way.
class CaliforniaClamPizza final : public Pizza {
public:
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;
};

#endif  // PRODUCTS_CALIFORNIA_CLAM_PIZZA_H
