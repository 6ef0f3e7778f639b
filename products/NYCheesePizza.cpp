/*
 * Writes a flushed line for each step of the New York cheese pizza, with the region spelled out in
 * full, not as "NY".
 */
#include "products/NYCheesePizza.h"

#include <iostream>

void NYCheesePizza::prepare() {
    std::cout << "\tPreparing the New York cheese pizza." << std::endl;
}

void NYCheesePizza::bake() {
    std::cout << "\tBaking the New York cheese pizza." << std::endl;
}

void NYCheesePizza::cut() {
    std::cout << "\tCuting the New York cheese pizza." << std::endl;
}

void NYCheesePizza::box() {
    std::cout << "\tBoxing the New York cheese pizza." << std::endl;
}
