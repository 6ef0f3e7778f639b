// What one order of a Chicago clam pizza costs, made in three ways: through a shop's ordering
// procedure (the factory method), directly as the concrete class, and by the simple factory.
// Each then runs the pizza's steps, whose lines go to a stream that discards them; the pizza made
// directly runs them twice over, once on its own class and once through Pizza, which separates
// the cost of the virtual steps from that of choosing the class. For reference, the cost of
// writing one step line: to that stream, and to the null device, which takes a real write to the
// system on every flush.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <memory>

#include "benchmarks/DiscardedStdout.h"
#include "products/ChicagoClamPizza.h"
#include "products/Pizza.h"
#include "shops/ChicagoPizzaShop.h"
#include "shops/PizzaShop.h"
#include "simple-factory/MakePizza.h"
#include "tests/support/PizzaSteps.h"

namespace {

#ifdef _WIN32
constexpr const char* kNullDevice = "NUL";
#else
constexpr const char* kNullDevice = "/dev/null";
#endif

// The factory method: a heap allocation, the virtual createPizza and four virtual steps.
void orderThroughPizzaShop(benchmark::State& state) {
    const std::unique_ptr<PizzaShop> shop = std::make_unique<ChicagoPizzaShop>();
    const DiscardedStdout discarded;
    for ([[maybe_unused]] auto _ : state) {
        const std::unique_ptr<Pizza> pizza = shop->orderPizza("clam");
        benchmark::DoNotOptimize(pizza.get());
    }
}

// No choice at all: the class is named here. What orderPizza does after createPizza, every step
// of the tests' list, is done here on the pizza's own class, ChicagoClamPizza, which is final: its
// steps are called without dispatch.
void makeConcretePizzaDirectly(benchmark::State& state) {
    const DiscardedStdout discarded;
    for ([[maybe_unused]] auto _ : state) {
        const auto pizza = std::make_unique<ChicagoClamPizza>();
        PizzaSteps::runOn(*pizza);
        benchmark::DoNotOptimize(pizza.get());
    }
}

// The same pizza, its steps called through Pizza, as orderPizza calls them: the pointer is
// hidden from the optimizer first, so that it cannot know the pizza's class and call its steps
// without dispatch.
void makeConcretePizzaStepsThroughPizza(benchmark::State& state) {
    const DiscardedStdout discarded;
    for ([[maybe_unused]] auto _ : state) {
        const std::unique_ptr<Pizza> pizza = std::make_unique<ChicagoClamPizza>();
        Pizza* unknown = pizza.get();
        benchmark::DoNotOptimize(unknown);
        PizzaSteps::runOn(*unknown);
    }
}

// The simple factory: string tests to pick the class, then the virtual steps.
void makePizzaBySimpleFactory(benchmark::State& state) {
    const DiscardedStdout discarded;
    for ([[maybe_unused]] auto _ : state) {
        const std::unique_ptr<Pizza> pizza = makePizza("Chicago", "clam");
        PizzaSteps::runOn(*pizza);
        benchmark::DoNotOptimize(pizza.get());
    }
}

// One step line as a pizza writes it, ended and flushed with std::endl.
void writeStepLine(std::ostream& out) {
    out << "\tCuting the Chicago clam pizza." << std::endl;
}

void stepLineToDiscardingStream(benchmark::State& state) {
    const DiscardedStdout discarded;
    for ([[maybe_unused]] auto _ : state) {
        writeStepLine(std::cout);
        benchmark::DoNotOptimize(std::cout.good());
    }
}

void stepLineToNullDevice(benchmark::State& state) {
    std::ofstream nullDevice(kNullDevice);
    if (!nullDevice) {
        state.SkipWithError("the null device could not be opened");  // and the loop does not run
    }
    for ([[maybe_unused]] auto _ : state) {
        writeStepLine(nullDevice);
        benchmark::DoNotOptimize(nullDevice.good());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Registered in the order of the report. The registry owns what it is given, which the
    // static analyzer of LLVM 14 takes for a leak.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    benchmark::RegisterBenchmark("orderThroughPizzaShop", orderThroughPizzaShop);
    benchmark::RegisterBenchmark("makeConcretePizzaDirectly", makeConcretePizzaDirectly);
    benchmark::RegisterBenchmark("makeConcretePizzaStepsThroughPizza",
                                 makeConcretePizzaStepsThroughPizza);
    benchmark::RegisterBenchmark("makePizzaBySimpleFactory", makePizzaBySimpleFactory);
    benchmark::RegisterBenchmark("stepLineToDiscardingStream", stepLineToDiscardingStream);
    benchmark::RegisterBenchmark("stepLineToNullDevice", stepLineToNullDevice);
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
