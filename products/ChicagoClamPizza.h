#ifndef PRODUCTS_CHICAGO_CLAM_PIZZA_H
#define PRODUCTS_CHICAGO_CLAM_PIZZA_H

#include "products/Pizza.h"

// A clam pizza made the Chicago way.
class ChicagoClamPizza final : public Pizza {
public:
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;
};

#endif  // PRODUCTS_CHICAGO_CLAM_PIZZA_H
