/*
 * Prints the New York clam pizza's steps, one flushed line per call, leaving the order of the
 * calls to the caller.
 */
#include "products/NYClamPizza.h"

#include <iostream>

void NYClamPizza::prepare() {
    std::cout << "\tPreparing the New York clam pizza." << std::endl;
}

void NYClamPizza::bake() {
    std::cout << "\tBaking the New York clam pizza." << std::endl;
}

void NYClamPizza::cut() {
    std::cout << "\tCuting the New York clam pizza." << std::endl;
}

void NYClamPizza::box() {
    std::cout << "\tBoxing the New York clam pizza." << std::endl;
}
