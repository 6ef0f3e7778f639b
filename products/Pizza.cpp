#include "products/Pizza.h"

// Defined here, out of line, so that the vtable of Pizza is emitted in this one unit.
Pizza::~Pizza() = default;
