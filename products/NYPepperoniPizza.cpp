/*
 * Reports each step of the New York pepperoni pizza as one tab-indented line; the steps share no
 * data, only the stream they write to.
 */
#include "products/NYPepperoniPizza.h"

#include <iostream>

void NYPepperoniPizza::prepare() {
    std::cout << "\tPreparing the New York pepperoni pizza." << std::endl;
}

void NYPepperoniPizza::bake() {
    std::cout << "\tBaking the New York pepperoni pizza." << std::endl;
}

void NYPepperoniPizza::cut() {
    std::cout << "\tCuting the New York pepperoni pizza." << std::endl;
}

void NYPepperoniPizza::box() {
    std::cout << "\tBoxing the New York pepperoni pizza." << std::endl;
}
