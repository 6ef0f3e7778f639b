/*
 * Writes the step lines of the Chicago clam pizza, each flushed, so every step costs a write and a
 * flush when timed.
 */
#include "products/ChicagoClamPizza.h"

#include <iostream>

void ChicagoClamPizza::prepare() {
    std::cout << "\tPreparing the Chicago clam pizza." << std::endl;
}

void ChicagoClamPizza::bake() {
    std::cout << "\tBaking the Chicago clam pizza." << std::endl;
}

void ChicagoClamPizza::cut() {
    std::cout << "\tCuting the Chicago clam pizza." << std::endl;
}

void ChicagoClamPizza::box() {
    std::cout << "\tBoxing the Chicago clam pizza." << std::endl;
}
