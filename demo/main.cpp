// The demonstration: customers visit the regional shops, one after the other, and each orders the
// same kinds. All shops follow one ordering procedure; which pizza is made is up to each shop.

#include <array>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "products/Pizza.h"
#include "shops/CaliforniaPizzaShop.h"
#include "shops/ChicagoPizzaShop.h"
#include "shops/NYPizzaShop.h"
#include "shops/PizzaShop.h"

namespace {

struct Order {
    const char* kind;
    const char* requestLine;
};

constexpr std::array kOrdersOfEveryVisit{
    Order{"cheese", "   I'd like a cheese pizza\n"},
    Order{"clam", "   I'd like a clam pizza\n"},
    Order{"pepperoni", "   I'd like a pepperoni pizza\n"},
    Order{"veggie", "   I'd like a veggie pizza\n"},
};

// What the script keeps until it ends: every shop and pizza it receives, and why standard
// output first failed, if it did.
struct Story {
    std::vector<std::unique_ptr<PizzaShop>> shops;
    std::vector<std::unique_ptr<Pizza>> pizzas;
    std::optional<std::error_code> outputFailure;
};

// A failed write leaves std::cout failed for the rest of the run, so every later write is
// skipped; errno still tells why right after the write that failed. The story goes on to its
// end all the same, and the failure is reported when it is over.
void noteOutputFailure(Story& story) {
    if (std::cout.fail() && !story.outputFailure) {
        story.outputFailure = std::error_code(errno, std::generic_category());
    }
}

// The script's own texts carry their newlines and are not flushed: each pizza step flushes the
// line it writes, and with it whatever the script wrote before.
void say(const char* text, Story& story) {
    std::cout << text;
    noteOutputFailure(story);
}

void orderEveryKind(PizzaShop& shop, Story& story) {
    for (const Order& order : kOrdersOfEveryVisit) {
        say(order.requestLine, story);
        story.pizzas.push_back(shop.orderPizza(order.kind));
        noteOutputFailure(story);
    }
}

// The customer is seen walking in before the shop exists; from then on the shop is only a
// PizzaShop, and the script never learns which pizzas it makes.
template <typename RegionalShop>
void visit(const char* openingLine, Story& story) {
    say(openingLine, story);
    std::unique_ptr<PizzaShop> shop = std::make_unique<RegionalShop>();
    orderEveryKind(*shop, story);
    story.shops.push_back(std::move(shop));
    say("\n\n", story);
}

// The prompt is flushed so that it shows before the wait, even when the output is a pipe.
// One character ends the wait; on a console that is the Enter key, as input comes by the line.
void waitForEnter(Story& story) {
    std::cout << "\n\nPress enter to end this demonstation..." << std::flush;
    noteOutputFailure(story);
    std::cin.get();
}

// A transcript that could not be written must not pass for one that was: a script that runs
// the demo sees the failure in the exit status, and a person reads why on standard error.
int exitStatus(const Story& story) {
    if (!story.outputFailure) {
        return EXIT_SUCCESS;
    }
    std::cerr << "pizza-demo: the transcript could not be written to standard output";
    if (story.outputFailure->value() != 0) {
        std::cerr << ": " << story.outputFailure->message();
    }
    std::cerr << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main() {
    Story story;

    // One visit for each region, in the order of the transcript.
    visit<NYPizzaShop>("Tobrin walks into a New York Pizza Shop to order some pizzas.\n", story);
    visit<ChicagoPizzaShop>("Quenlia walks into a Chicago Pizza Shop to order some pizzas.\n",
                            story);
    visit<CaliforniaPizzaShop>("Fidoro walks into a California Pizza Shop to order some pizzas.\n",
                               story);
    say("\n\nIts pizza party time....... \n", story);

    waitForEnter(story);
    return exitStatus(story);
}
