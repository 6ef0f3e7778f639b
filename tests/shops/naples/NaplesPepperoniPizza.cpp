/*
 * Writes the step lines of a pepperoni pizza, whose wording has to stay equal to
 * orderLines("Naples", "pepperoni") for a comparison of output to match.
 */
#include "tests/shops/naples/NaplesPepperoniPizza.h"

#include <iostream>

void NaplesPepperoniPizza::prepare() {
    std::cout << "\tPreparing the Naples pepperoni pizza." << std::endl;
}

void NaplesPepperoniPizza::bake() {
    std::cout << "\tBaking the Naples pepperoni pizza." << std::endl;
}

void NaplesPepperoniPizza::cut() {
    std::cout << "\tCuting the Naples pepperoni pizza." << std::endl;
}

void NaplesPepperoniPizza::box() {
    std::cout << "\tBoxing the Naples pepperoni pizza." << std::endl;
}
