// The demonstration: three customers each visit a different regional shop and order the same
// four kinds. All shops follow one ordering procedure; which pizza is made is up to each shop.

#include <array>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "CaliforniaPizzaShop.h"
#include "ChicagoPizzaShop.h"
#include "NYPizzaShop.h"
#include "Pizza.h"
#include "PizzaShop.h"

namespace {

struct Order {
    const char* kind;
    const char* requestLine;
};

constexpr std::array<Order, 4> kOrdersOfEveryVisit{{
    {"cheese", "   I'd like a cheese pizza\n"},
    {"clam", "   I'd like a clam pizza\n"},
    {"pepperoni", "   I'd like a pepperoni pizza\n"},
    {"veggie", "   I'd like a veggie pizza\n"},
}};

// The script keeps every shop and pizza it receives until it ends.
using Shops = std::vector<std::unique_ptr<PizzaShop>>;
using Pizzas = std::vector<std::unique_ptr<Pizza>>;

// The script's own texts carry their newlines and are not flushed: each pizza step flushes the
// line it writes, and with it whatever the script wrote before.
void say(const char* text) {
    std::cout << text;
}

void orderEveryKind(PizzaShop& shop, Pizzas& pizzas) {
    for (const Order& order : kOrdersOfEveryVisit) {
        say(order.requestLine);
        pizzas.push_back(shop.orderPizza(order.kind));
    }
}

// The customer is seen walking in before the shop exists; from then on the shop is only a
// PizzaShop, and the script never learns which pizzas it makes.
template <typename RegionalShop>
void visit(const char* openingLine, Shops& shops, Pizzas& pizzas) {
    say(openingLine);
    std::unique_ptr<PizzaShop> shop = std::make_unique<RegionalShop>();
    orderEveryKind(*shop, pizzas);
    shops.push_back(std::move(shop));
    say("\n\n");
}

// The prompt is flushed so that it shows before the wait, even when the output is a pipe.
// One character ends the wait; on a console that is the Enter key, as input comes by the line.
void waitForEnter() {
    std::cout << "\n\nPress enter to end this demonstation..." << std::flush;
    std::cin.get();
}

}  // namespace

int main() {
    Shops shops;
    Pizzas pizzas;

    visit<NYPizzaShop>("Tobrin walks into a New York Pizza Shop to order some pizzas.\n", shops,
                       pizzas);
    visit<ChicagoPizzaShop>("Quenlia walks into a Chicago Pizza Shop to order some pizzas.\n",
                            shops, pizzas);
    visit<CaliforniaPizzaShop>("Fidoro walks into a California Pizza Shop to order some pizzas.\n",
                               shops, pizzas);
    say("\n\nIts pizza party time....... \n");

    waitForEnter();
    return 0;
}
