/*
 * Prints one tab-indented line to standard output for each step of a cheese pizza, in the layout
 * that stepLine composes in PizzaLines.cpp.
 */
#include "tests/shops/naples/NaplesCheesePizza.h"

#include <iostream>

void NaplesCheesePizza::prepare() {
    std::cout << "\tPreparing the Naples cheese pizza." << std::endl;
}

void NaplesCheesePizza::bake() {
    std::cout << "\tBaking the Naples cheese pizza." << std::endl;
}

void NaplesCheesePizza::cut() {
    std::cout << "\tCuting the Naples cheese pizza." << std::endl;
}

void NaplesCheesePizza::box() {
    std::cout << "\tBoxing the Naples cheese pizza." << std::endl;
}
