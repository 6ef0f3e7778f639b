#ifndef TESTS_SUPPORT_PIZZA_STEPS_H
#define TESTS_SUPPORT_PIZZA_STEPS_H

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

#include "products/Pizza.h"

// The steps of Pizza, each with its verb, in the order that an order runs them: the one list of
// them in the tests and the benchmark, which take from it what they call, check and print. A step
// added to Pizza is one more class here and one more name in PizzaSteps, below; until it is, the
// static_assert at the end stops every build that includes this.
namespace pizza_steps {

// A step is a class of three parts:
//   kVerb        the verb of its line;
//   on(pizza)    the step called by its name: on a concrete pizza, its own class's step, called
//                without dispatch as the class is final; on a Pizza, the virtual step. Where the
//                class's own step cannot be called from outside it, on() is not there (the
//                access is part of the substitution), which a trait below asks;
//   Overriding   the step overridden on top of Base, so that a class that stacks the overrides
//                of every step of the list is abstract exactly when Pizza has a step that the
//                list lacks. Only declared: no object of such a class is made, and no compiler
//                needs the overrides' bodies.
struct Prepare {
    static constexpr std::string_view kVerb = "Preparing";
    template <typename AnyPizza>
    static auto on(AnyPizza& pizza) -> decltype(pizza.prepare()) {
        return pizza.prepare();
    }
    template <typename Base>
    class Overriding : public Base {
    public:
        void prepare() final;  // NOLINT(portability-template-virtual-member-function): never made
    };
};

struct Bake {
    static constexpr std::string_view kVerb = "Baking";
    template <typename AnyPizza>
    static auto on(AnyPizza& pizza) -> decltype(pizza.bake()) {
        return pizza.bake();
    }
    template <typename Base>
    class Overriding : public Base {
    public:
        void bake() final;  // NOLINT(portability-template-virtual-member-function): never made
    };
};

struct Cut {
    static constexpr std::string_view kVerb = "Cuting";
    template <typename AnyPizza>
    static auto on(AnyPizza& pizza) -> decltype(pizza.cut()) {
        return pizza.cut();
    }
    template <typename Base>
    class Overriding : public Base {
    public:
        void cut() final;  // NOLINT(portability-template-virtual-member-function): never made
    };
};

struct Box {
    static constexpr std::string_view kVerb = "Boxing";
    template <typename AnyPizza>
    static auto on(AnyPizza& pizza) -> decltype(pizza.box()) {
        return pizza.box();
    }
    template <typename Base>
    class Overriding : public Base {
    public:
        void box() final;  // NOLINT(portability-template-virtual-member-function): never made
    };
};

// Step::on(pizza) is there for a pizza of class P: P's own step can be called from outside P.
// A class template's partial specialization, as GCC 11 takes a failed access check in a
// variable template for a hard error.
template <typename Step, typename P, typename = void>
struct CallableOn : std::false_type {};
template <typename Step, typename P>
struct CallableOn<Step, P, std::void_t<decltype(Step::on(std::declval<P&>()))>> : std::true_type {};
template <typename Step, typename P>
inline constexpr bool kCallableOn = CallableOn<Step, P>::value;

// The trait says yes where it must, so that a slip in it cannot make every check pass.
namespace probes {
struct OpenSteps {
    void box();
};
class ClosedSteps {
    void box();
};
static_assert(kCallableOn<Box, OpenSteps>, "a public step can be called");
static_assert(!kCallableOn<Box, ClosedSteps>, "a private one cannot");
}  // namespace probes

// Pizza with the overrides of Steps stacked on it, the first outermost.
template <typename... Steps>
struct Stacked {
    using type = Pizza;
};
template <typename First, typename... Rest>
struct Stacked<First, Rest...> {
    using type = typename First::template Overriding<typename Stacked<Rest...>::type>;
};

// One step as the tests run it on a Pizza: its verb, and its virtual call.
struct Step {
    std::string_view verb;
    void (*on)(Pizza& pizza);
};

template <typename... Steps>
struct StepList {
    static constexpr std::array<Step, sizeof...(Steps)> kSteps{
        {{Steps::kVerb, &Steps::template on<Pizza>}...}};

    // A pizza whose steps are those of the list, overridden and nothing else.
    class EveryListedStep final : public Stacked<Steps...>::type {};

    // Calls every step on the pizza by its name, in order.
    template <typename AnyPizza>
    static void runOn(AnyPizza& pizza) {
        (Steps::on(pizza), ...);
    }

    // Calls check with an object of each step's class, in order, so that a template can ask a
    // question of every step.
    template <typename Check>
    static constexpr void forEach(Check check) {
        (check(Steps{}), ...);
    }
};

}  // namespace pizza_steps

// The list.
using PizzaSteps = pizza_steps::StepList<pizza_steps::Prepare, pizza_steps::Bake, pizza_steps::Cut,
                                         pizza_steps::Box>;

inline constexpr auto kPizzaSteps = PizzaSteps::kSteps;

static_assert(!std::is_abstract_v<PizzaSteps::EveryListedStep>,
              "PizzaSteps::EveryListedStep, which overrides each step of the list "
              "(tests/support/PizzaSteps.h), is abstract: Pizza has a step that the list lacks. "
              "Add a class for it there, as Box is, and its name to PizzaSteps, in the order "
              "that orderPizza runs the steps");

#endif  // TESTS_SUPPORT_PIZZA_STEPS_H
