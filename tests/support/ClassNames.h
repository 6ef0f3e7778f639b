#ifndef TESTS_SUPPORT_CLASS_NAMES_H
#define TESTS_SUPPORT_CLASS_NAMES_H

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// The names of classes, as the tests read and show them, and where their files are.

// The class's name as the code writes it ("ChicagoPizzaShop"), whatever the compiler's own
// spelling of it.
std::string classNameOf(const std::type_info& type);

// CMake lists the classes of a library for a test (cmake/LibraryClasses.cmake) as their source
// units, named from the project's root without ".cpp": "shops/ChicagoPizzaShop".

// The class of a unit: "ChicagoPizzaShop".
std::string_view classOfUnit(std::string_view unit);

// The folder of a unit: "shops".
std::string_view folderOfUnit(std::string_view unit);

// The unit of the class among those listed, or empty.
std::string_view unitOfClass(std::string_view className,
                             const std::vector<std::string_view>& units);

#endif  // TESTS_SUPPORT_CLASS_NAMES_H
