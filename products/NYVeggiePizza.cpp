/*
 * Announces the New York veggie pizza's steps on std::cout, one line per call, flushed before the
 * call returns to its caller.
 */
#include "products/NYVeggiePizza.h"

#include <iostream>

void NYVeggiePizza::prepare() {
    std::cout << "\tPreparing the New York veggie pizza." << std::endl;
}

void NYVeggiePizza::bake() {
    std::cout << "\tBaking the New York veggie pizza." << std::endl;
}

void NYVeggiePizza::cut() {
    std::cout << "\tCuting the New York veggie pizza." << std::endl;
}

void NYVeggiePizza::box() {
    std::cout << "\tBoxing the New York veggie pizza." << std::endl;
}
