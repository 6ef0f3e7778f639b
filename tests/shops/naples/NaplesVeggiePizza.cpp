/*
 * Reports the steps of a veggie pizza on std::cout, where std::endl ends each line with the same
 * newline that stepLine appends.
 */
#include "tests/shops/naples/NaplesVeggiePizza.h"

#include <iostream>

void NaplesVeggiePizza::prepare() {
    std::cout << "\tPreparing the Naples veggie pizza." << std::endl;
}

void NaplesVeggiePizza::bake() {
    std::cout << "\tBaking the Naples veggie pizza." << std::endl;
}

void NaplesVeggiePizza::cut() {
    std::cout << "\tCuting the Naples veggie pizza." << std::endl;
}

void NaplesVeggiePizza::box() {
    std::cout << "\tBoxing the Naples veggie pizza." << std::endl;
}
