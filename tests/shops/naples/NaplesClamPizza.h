#ifndef TESTS_SHOPS_NAPLES_NAPLES_CLAM_PIZZA_H
#define TESTS_SHOPS_NAPLES_NAPLES_CLAM_PIZZA_H

#include "products/Pizza.h"

// A clam pizza made the Naples way.
class NaplesClamPizza final : public Pizza {
public:
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;
};

#endif  // TESTS_SHOPS_NAPLES_NAPLES_CLAM_PIZZA_H
