#ifndef PRODUCTS_PIZZA_H
#define PRODUCTS_PIZZA_H

// The product of the factory method: a pizza of some region and kind. Every shop hands out
// pizzas only through this interface, so the ordering procedure never names a concrete class.
//
// Each concrete pizza carries out a step by writing its own line to standard output and ending
// it with std::endl, so that the line reaches the console as soon as the step is done.
class Pizza {
public:
    virtual ~Pizza();

    // Pizzas are handed around by pointer only; copying through the base would slice.
    Pizza(const Pizza&) = delete;
    Pizza& operator=(const Pizza&) = delete;
    Pizza(Pizza&&) = delete;
    Pizza& operator=(Pizza&&) = delete;

    virtual void prepare() = 0;
    virtual void bake() = 0;
    virtual void cut() = 0;
    virtual void box() = 0;

protected:
    Pizza() = default;
};

#endif  // PRODUCTS_PIZZA_H
