/*
 * Announces each step of the Chicago cheese pizza on its own flushed line; no step checks that the
 * one before it has run.
 */
#include "products/ChicagoCheesePizza.h"

#include <iostream>

void ChicagoCheesePizza::prepare() {
    std::cout << "\tPreparing the Chicago cheese pizza." << std::endl;
}

void ChicagoCheesePizza::bake() {
    std::cout << "\tBaking the Chicago cheese pizza." << std::endl;
}

void ChicagoCheesePizza::cut() {
    std::cout << "\tCuting the Chicago cheese pizza." << std::endl;
}

void ChicagoCheesePizza::box() {
    std::cout << "\tBoxing the Chicago cheese pizza." << std::endl;
}
