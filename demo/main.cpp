// The demonstration: customers visit the regional shops, one after the other, and each orders the
// same kinds. Every shop follows one ordering procedure; which pizza is made is up to each shop.

#include <array>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "console/FinishStandardOutput.h"
#include "products/Pizza.h"
#include "shops/CaliforniaPizzaShop.h"
#include "shops/ChicagoPizzaShop.h"
#include "shops/NYPizzaShop.h"
#include "shops/PizzaShop.h"

namespace {

// What every customer orders, in this order.
constexpr std::array kKinds{
    "cheese",
    "clam",
    "pepperoni",
    "veggie",
};

// Every shop and every pizza of the story is kept until the story ends.
struct Kept {
    std::vector<std::unique_ptr<PizzaShop>> shops;
    std::vector<std::unique_ptr<Pizza>> pizzas;
};

// The customer walks in before the shop exists; from then on the shop is only a PizzaShop, and
// the script never learns which pizzas it makes. The script's own lines are not flushed: each
// pizza step flushes its line, and with it whatever the script wrote before.
template <typename RegionalShop>
void visit(const char* customer, const char* region, Kept& kept) {
    std::cout << customer << " walks into a " << region << " Pizza Shop to order some pizzas.\n";
    std::unique_ptr<PizzaShop> shop = std::make_unique<RegionalShop>();
    for (const char* kind : kKinds) {
        std::cout << "   I'd like a " << kind << " pizza\n";
        kept.pizzas.push_back(shop->orderPizza(kind));
    }
    std::cout << "\n\n";
    kept.shops.push_back(std::move(shop));
}

// The prompt shows before the wait, even when the output is a pipe: reading std::cin flushes
// std::cout first, as the two are tied, and the explicit flush says so where it matters. One
// character ends the wait; on a console that is the Enter key, as input comes by the line.
void waitForEnter() {
    std::cout << "\n\nPress enter to end this demonstation..." << std::flush;
    std::cin.get();
}

}  // namespace

int main() {
    Kept kept;

    visit<NYPizzaShop>("Tobrin", "New York", kept);
    visit<ChicagoPizzaShop>("Quenlia", "Chicago", kept);
    visit<CaliforniaPizzaShop>("Fidoro", "California", kept);
    std::cout << "\n\nIts pizza party time....... \n";

    waitForEnter();
    return finishStandardOutput("pizza-demo");
}
