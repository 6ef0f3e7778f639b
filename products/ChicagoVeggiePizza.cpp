/*
 * Sends one line per step of the Chicago veggie pizza to std::cout; std::endl also flushes any
 * unflushed text the caller wrote before it.
 */
#include "products/ChicagoVeggiePizza.h"

#include <iostream>

void ChicagoVeggiePizza::prepare() {
    std::cout << "\tPreparing the Chicago veggie pizza." << std::endl;
}

void ChicagoVeggiePizza::bake() {
    std::cout << "\tBaking the Chicago veggie pizza." << std::endl;
}

void ChicagoVeggiePizza::cut() {
    std::cout << "\tCuting the Chicago veggie pizza." << std::endl;
}

void ChicagoVeggiePizza::box() {
    std::cout << "\tBoxing the Chicago veggie pizza." << std::endl;
}
