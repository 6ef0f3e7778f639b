/*
 * Reports the steps of the California veggie pizza on std::cout, whose current buffer decides
 * where the lines go, be it the console or a replacement.
 */
#include "products/CaliforniaVeggiePizza.h"

#include <iostream>

void CaliforniaVeggiePizza::prepare() {
    std::cout << "\tPreparing the California veggie pizza." << std::endl;
}

void CaliforniaVeggiePizza::bake() {
    std::cout << "\tBaking the California veggie pizza." << std::endl;
}

void CaliforniaVeggiePizza::cut() {
    std::cout << "\tCuting the California veggie pizza." << std::endl;
}

void CaliforniaVeggiePizza::box() {
    std::cout << "\tBoxing the California veggie pizza." << std::endl;
}
