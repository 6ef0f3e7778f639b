// The demo's story told without the factory-method pattern: there are no shops. The script asks
// one function, the simple factory makePizza, for each pizza by region and kind, and then runs
// the pizza's four steps itself. It prints the same transcript as the demo.

#include <array>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "console/FinishStandardOutput.h"
#include "products/Pizza.h"
#include "simple-factory/MakePizza.h"

namespace {

struct Visit {
    const char* customer;
    const char* region;  // as the pizzas print it, and as makePizza knows it
};

constexpr std::array kVisits{
    Visit{"Tobrin", "New York"},
    Visit{"Quenlia", "Chicago"},
    Visit{"Fidoro", "California"},
};

// What every customer orders, in this order.
constexpr std::array kKinds{
    "cheese",
    "clam",
    "pepperoni",
    "veggie",
};

// Every pizza is kept until the script ends, as the demo keeps its own.
using Pizzas = std::vector<std::unique_ptr<Pizza>>;

// The script's own texts are not flushed: the next step line's std::endl flushes them.
void order(const char* region, const char* kind, Pizzas& pizzas) {
    std::cout << "   I'd like a " << kind << " pizza\n";
    std::unique_ptr<Pizza> pizza = makePizza(region, kind);
    if (pizza) {
        pizza->prepare();
        pizza->bake();
        pizza->cut();
        pizza->box();
    }
    pizzas.push_back(std::move(pizza));
}

void visitShop(const Visit& visit, Pizzas& pizzas) {
    std::cout << visit.customer << " walks into a " << visit.region
              << " Pizza Shop to order some pizzas.\n";
    for (const char* kind : kKinds) {
        order(visit.region, kind, pizzas);
    }
    std::cout << "\n\n";
}

// The prompt shows before the wait (reading std::cin flushes the std::cout tied to it, and the
// explicit flush says so); one character, Enter, ends the wait.
void waitForEnter() {
    std::cout << "\n\nPress enter to end this demonstation..." << std::flush;
    std::cin.get();
}

}  // namespace

int main() {
    Pizzas pizzas;
    for (const Visit& visit : kVisits) {
        visitShop(visit, pizzas);
    }
    std::cout << "\n\nIts pizza party time....... \n";
    waitForEnter();
    return finishStandardOutput("pizza-simple-factory");
}
