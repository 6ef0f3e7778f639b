#ifndef PRODUCTS_CHICAGO_VEGGIE_PIZZA_H
#define PRODUCTS_CHICAGO_VEGGIE_PIZZA_H

#include "products/Pizza.h"

// A veggie pizza made the Chicago way.
class ChicagoVeggiePizza final : public Pizza {
public:
    void prepare() override;
    void bake() override;
    void cut() override;
    void box() override;
};

#endif  // PRODUCTS_CHICAGO_VEGGIE_PIZZA_H
