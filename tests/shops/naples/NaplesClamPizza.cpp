/*
 * Each step of a clam pizza only writes its line and flushes it, keeping no state, so the steps
 * themselves enforce no order.
 */
#include "tests/shops/naples/NaplesClamPizza.h"

#include <iostream>

void NaplesClamPizza::prepare() {
    std::cout << "\tPreparing the Naples clam pizza." << std::endl;
}

void NaplesClamPizza::bake() {
    std::cout << "\tBaking the Naples clam pizza." << std::endl;
}

void NaplesClamPizza::cut() {
    std::cout << "\tCuting the Naples clam pizza." << std::endl;
}

void NaplesClamPizza::box() {
    std::cout << "\tBoxing the Naples clam pizza." << std::endl;
}
