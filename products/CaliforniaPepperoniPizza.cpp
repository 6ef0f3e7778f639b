/*
 * Turns each step of the California pepperoni pizza into one line on std::cout; calling a step
 * twice prints its line twice, as nothing is remembered.
 */
#include "products/CaliforniaPepperoniPizza.h"

#include <iostream>

void CaliforniaPepperoniPizza::prepare() {
    std::cout << "\tPreparing the California pepperoni pizza." << std::endl;
}

void CaliforniaPepperoniPizza::bake() {
    std::cout << "\tBaking the California pepperoni pizza." << std::endl;
}

void CaliforniaPepperoniPizza::cut() {
    std::cout << "\tCuting the California pepperoni pizza." << std::endl;
}

void CaliforniaPepperoniPizza::box() {
    std::cout << "\tBoxing the California pepperoni pizza." << std::endl;
}
