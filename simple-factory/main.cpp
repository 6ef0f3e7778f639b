// The demo's story told without the factory-method pattern: there are no shops. The script asks
// one function, the simple factory makePizza, for each pizza by region and kind, and then runs
// the pizza's four steps itself. It prints the same transcript as the demo.

#include <array>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "products/Pizza.h"
#include "simple-factory/MakePizza.h"

namespace {

struct Visit {
    std::string_view customer;
    std::string_view region;  // as the pizzas print it, and as makePizza knows it
};

constexpr std::array kVisits{
    Visit{"Tobrin", "New York"},
    Visit{"Quenlia", "Chicago"},
    Visit{"Fidoro", "California"},
};

constexpr std::array kKinds{
    std::string_view("cheese"),
    std::string_view("clam"),
    std::string_view("pepperoni"),
    std::string_view("veggie"),
};

// Every pizza is kept until the script ends, as the demo keeps its own.
struct Story {
    std::vector<std::unique_ptr<Pizza>> pizzas;
    std::optional<std::error_code> outputFailure;  // why standard output first failed
};

// Called after each write: once a write fails, std::cout stays failed and skips every later one,
// and errno says why only right after it. The story still goes on to its end.
void noteOutputFailure(Story& story) {
    if (std::cout.fail() && !story.outputFailure) {
        story.outputFailure = std::error_code(errno, std::generic_category());
    }
}

// The script's own texts are not flushed: the next step line's std::endl flushes them.
void order(std::string_view region, std::string_view kind, Story& story) {
    std::cout << "   I'd like a " << kind << " pizza\n";
    noteOutputFailure(story);
    std::unique_ptr<Pizza> pizza = makePizza(region, kind);
    if (pizza) {
        pizza->prepare();
        pizza->bake();
        pizza->cut();
        pizza->box();
    }
    noteOutputFailure(story);
    story.pizzas.push_back(std::move(pizza));
}

void visitShop(const Visit& visit, Story& story) {
    std::cout << visit.customer << " walks into a " << visit.region
              << " Pizza Shop to order some pizzas.\n";
    noteOutputFailure(story);
    for (const std::string_view kind : kKinds) {
        order(visit.region, kind, story);
    }
    std::cout << "\n\n";
    noteOutputFailure(story);
}

// The prompt is flushed so that it shows before the wait; one character, Enter, ends the wait.
void waitForEnter(Story& story) {
    std::cout << "\n\nPress enter to end this demonstation..." << std::flush;
    noteOutputFailure(story);
    std::cin.get();
}

// A transcript that could not be written fails the run, and standard error says why.
int exitStatus(const Story& story) {
    if (!story.outputFailure) {
        return EXIT_SUCCESS;
    }
    std::cerr << "pizza-simple-factory: the transcript could not be written to standard output";
    if (story.outputFailure->value() != 0) {
        std::cerr << ": " << story.outputFailure->message();
    }
    std::cerr << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main() {
    Story story;
    for (const Visit& visit : kVisits) {
        visitShop(visit, story);
    }
    std::cout << "\n\nIts pizza party time....... \n";
    noteOutputFailure(story);
    waitForEnter(story);
    return exitStatus(story);
}
