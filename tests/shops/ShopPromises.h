#ifndef TESTS_SHOPS_SHOP_PROMISES_H
#define TESTS_SHOPS_SHOP_PROMISES_H

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "products/Pizza.h"
#include "shops/PizzaShop.h"
#include "tests/support/ClassTraits.h"

// The promises of PizzaShop and of every shop under contract that the compiler can check. Each
// one is a static_assert that states it. A shop that breaks one still compiles, and so does the
// program, which asks nothing of it; the tests' build is what stops, at shops_tests, and the
// compiler names the shop in the instantiation that it reports.
namespace shop_promises {

// createPizza can be called on a Shop from where this is: outside every shop class. Access is
// part of the substitution, so a private createPizza makes the expression fail, not the build.
// A class template's partial specialization, not a variable template's: in the latter, GCC 11
// takes the access check for a hard error.
template <typename Shop, typename = void>
struct CreatePizzaCallableFromOutside : std::false_type {};
template <typename Shop>
struct CreatePizzaCallableFromOutside<
    Shop, std::void_t<decltype(std::declval<Shop&>().createPizza(std::string()))>>
    : std::true_type {};
template <typename Shop>
inline constexpr bool kCreatePizzaCallableFromOutside = CreatePizzaCallableFromOutside<Shop>::value;

// The type of PizzaShop's own orderPizza, as &Shop::orderPizza has it when Shop does not declare
// one of its own.
using OrderPizzaOfTheBase = std::unique_ptr<Pizza> (PizzaShop::*)(std::string);

// The traits say yes where they must, so that a slip in one cannot make every check pass.
namespace probes {
struct OpenShop {
    std::unique_ptr<Pizza> createPizza(std::string kind);
};
class ClosedShop {
    std::unique_ptr<Pizza> createPizza(std::string kind);
};
static_assert(kCreatePizzaCallableFromOutside<OpenShop>, "a public createPizza can be called");
static_assert(!kCreatePizzaCallableFromOutside<ClosedShop>, "a private one cannot");
}  // namespace probes

// PizzaShop, being abstract, is never copied itself; a class derived from it is copied only if
// PizzaShop's copy is there to be used, and only if it is concrete: an abstract class is not
// copied either, whatever PizzaShop allows.
class AnyShop final : public PizzaShop {
    std::unique_ptr<Pizza> createPizza(std::string kind) override;
};
static_assert(!std::is_abstract_v<AnyShop>,
              "shop_promises::AnyShop (tests/shops/ShopPromises.h) stands in for any shop and "
              "must be concrete for the assertion of copies to mean anything: PizzaShop has a "
              "pure virtual function that it does not override; override it there");

static_assert(std::is_abstract_v<PizzaShop>,
              "PizzaShop is abstract: it leaves createPizza to the regions");
static_assert(std::has_virtual_destructor_v<PizzaShop>,
              "PizzaShop has a virtual destructor: a shop is released through "
              "std::unique_ptr<PizzaShop>");
static_assert(!class_traits::kCanBeCopied<AnyShop>,
              "PizzaShop is not copy-constructible: a shop is used through a pointer or a "
              "reference, never copied");
static_assert(!class_traits::kCanBeAssigned<PizzaShop>,
              "PizzaShop cannot be assigned: through PizzaShop& that would assign only the "
              "PizzaShop part of a shop (slicing)");
static_assert(!kCreatePizzaCallableFromOutside<PizzaShop>,
              "createPizza cannot be called on a PizzaShop from outside: a pizza is had only by "
              "ordering it, so that none skips the ordering procedure");
static_assert(std::is_same_v<decltype(&PizzaShop::orderPizza), OrderPizzaOfTheBase>,
              "orderPizza takes the kind by value and hands the pizza over as a "
              "std::unique_ptr<Pizza>");

// Checked for every shop under contract, as its entry is made.
template <typename Shop>
constexpr void checkShopPromises() {
    static_assert(class_traits::kDerivesPubliclyAndNotVirtuallyFrom<PizzaShop, Shop>,
                  "a shop derives publicly and not virtually from PizzaShop: a client uses it "
                  "as a PizzaShop, and a PizzaShop* to it converts back with static_cast");
    static_assert(std::is_final_v<Shop>,
                  "a shop is final: it is the shop of one region, and no class changes what it "
                  "makes");
    static_assert(!class_traits::kCanBeCopied<Shop>,
                  "a shop is not copied: it is used through a pointer or a reference");
    static_assert(!class_traits::kCanBeAssigned<Shop>, "a shop is not assigned another");
    static_assert(!kCreatePizzaCallableFromOutside<Shop>,
                  "a shop's createPizza cannot be called from outside, not even on the shop's "
                  "own class: keep the override private");
    static_assert(std::is_same_v<decltype(&Shop::orderPizza), OrderPizzaOfTheBase>,
                  "a shop takes orders with PizzaShop's own orderPizza, and declares no "
                  "orderPizza of its own");
}

}  // namespace shop_promises

#endif  // TESTS_SHOPS_SHOP_PROMISES_H
