/*
 * Prints a line per step for the Chicago pepperoni pizza; a failed write is not reported here but
 * stays in the state of std::cout.
 */
#include "products/ChicagoPepperoniPizza.h"

#include <iostream>

void ChicagoPepperoniPizza::prepare() {
    std::cout << "\tPreparing the Chicago pepperoni pizza." << std::endl;
}

void ChicagoPepperoniPizza::bake() {
    std::cout << "\tBaking the Chicago pepperoni pizza." << std::endl;
}

void ChicagoPepperoniPizza::cut() {
    std::cout << "\tCuting the Chicago pepperoni pizza." << std::endl;
}

void ChicagoPepperoniPizza::box() {
    std::cout << "\tBoxing the Chicago pepperoni pizza." << std::endl;
}
