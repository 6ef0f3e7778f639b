#ifndef TESTS_SUPPORT_CLASS_TRAITS_H
#define TESTS_SUPPORT_CLASS_TRAITS_H

#include <type_traits>
#include <utility>

// Traits for the promises that the pizza and shop classes keep, checked with static_assert
// (tests/products/PizzaPromises.h, tests/shops/ShopPromises.h).
namespace class_traits {

// Derived is a Base wherever it is used: derived from it publicly and not virtually, so that a
// Base* that points to a Derived is turned back into a Derived* by a static_cast, which a
// private, a virtual or an ambiguous base refuses, as does an unrelated class. A class
// template's partial specialization, as GCC 11 takes a failed access check in a variable
// template for a hard error.
template <typename Base, typename Derived, typename = void>
struct DerivesPubliclyAndNotVirtuallyFrom : std::false_type {};
template <typename Base, typename Derived>
struct DerivesPubliclyAndNotVirtuallyFrom<
    Base, Derived, std::void_t<decltype(static_cast<Derived*>(std::declval<Base*>()))>>
    : std::is_base_of<Base, Derived> {};
template <typename Base, typename Derived>
inline constexpr bool kDerivesPubliclyAndNotVirtuallyFrom =
    DerivesPubliclyAndNotVirtuallyFrom<Base, Derived>::value;

// A T can be made as a copy of another T, const or not.
template <typename T>
inline constexpr bool kCanBeCopied =
    std::is_constructible_v<T, T&> || std::is_constructible_v<T, const T&>;

// A T can be given the value of another T, copied or moved. Through a base class, that would
// assign only the base's part of the object (slicing).
template <typename T>
inline constexpr bool kCanBeAssigned =
    std::is_assignable_v<T&, T&> || std::is_assignable_v<T&, const T&> ||
    std::is_assignable_v<T&, T&&>;

// The traits say yes where they must, so that a slip in one cannot make every check pass.
namespace probes {
struct Base {};
struct PublicChild : Base {};
struct PrivateChild : private Base {};
struct VirtualChild : virtual Base {};
struct Plain {};
struct Unique {
    Unique() = default;
    Unique(const Unique&) = delete;
    Unique& operator=(const Unique&) = delete;
    Unique(Unique&&) = delete;
    Unique& operator=(Unique&&) = delete;
    ~Unique() = default;
};
static_assert(kDerivesPubliclyAndNotVirtuallyFrom<Base, PublicChild>,
              "a public child derives publicly");
static_assert(!kDerivesPubliclyAndNotVirtuallyFrom<Base, PrivateChild>, "a private child does not");
static_assert(!kDerivesPubliclyAndNotVirtuallyFrom<Base, VirtualChild>, "nor does a virtual one");
static_assert(!kDerivesPubliclyAndNotVirtuallyFrom<Base, Plain>, "an unrelated class does not");
static_assert(kCanBeCopied<Plain> && kCanBeAssigned<Plain>,
              "a plain struct is copied and assigned");
static_assert(!kCanBeCopied<Unique> && !kCanBeAssigned<Unique>, "a class without them is not");
}  // namespace probes

}  // namespace class_traits

#endif  // TESTS_SUPPORT_CLASS_TRAITS_H
