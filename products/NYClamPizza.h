#ifndef PRODUCTS_NY_CLAM_PIZZA_H
#define PRODUCTS_NY_CLAM_PIZZA_H

#include "products/Pizza.h"

// A clam pizza made the New York way.
class NYClamPizza final : public Pizza {
public:
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;
};

#endif  // PRODUCTS_NY_CLAM_PIZZA_H
