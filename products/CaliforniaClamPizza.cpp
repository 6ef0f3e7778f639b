/*
 * Prints the four step lines of the California clam pizza, each flushed by itself, so a slow later
 * step cannot hold one back.
 */
#include "products/CaliforniaClamPizza.h"

#include <iostream>

void CaliforniaClamPizza::prepare() {
    std::cout << "\tPreparing the California clam pizza." << std::endl;
}

void CaliforniaClamPizza::bake() {
    std::cout << "\tBaking the California clam pizza." << std::endl;
}

void CaliforniaClamPizza::cut() {
    std::cout << "\tCuting the California clam pizza." << std::endl;
}

void CaliforniaClamPizza::box() {
    std::cout << "\tBoxing the California clam pizza." << std::endl;
}
