/*
 * Writes one tab-indented, flushed line for each step of the California cheese pizza; the steps
 * keep no state, so their order is the caller's.
 */
#include "products/CaliforniaCheesePizza.h"

#include <iostream>

void CaliforniaCheesePizza::prepare() {
    std::cout << "\tPreparing the California cheese pizza." << std::endl;
}

void CaliforniaCheesePizza::bake() {
    std::cout << "\tBaking the California cheese pizza." << std::endl;
}

void CaliforniaCheesePizza::cut() {
    std::cout << "\tCuting the California cheese pizza." << std::endl;
}

void CaliforniaCheesePizza::box() {
    std::cout << "\tBoxing the California cheese pizza." << std::endl;
}
