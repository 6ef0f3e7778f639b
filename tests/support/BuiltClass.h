#ifndef TESTS_SUPPORT_BUILT_CLASS_H
#define TESTS_SUPPORT_BUILT_CLASS_H

#include <algorithm>
#include <ostream>
#include <string_view>
#include <typeinfo>
#include <vector>

// A class that a library builds, as CMake lists it in the headers that
// cmake/LibraryClasses.cmake writes (tests/products/ProductsLibrary.h and the like).
struct BuiltClass {
    std::string_view name;
    const std::type_info* type;
    std::string_view source;  // its source unit, named from the project's root
};

// Every class of one library, with where a new one of them goes.
struct BuiltLibrary {
    std::vector<BuiltClass> classes;
    std::string_view folder;    // where its source units are
    std::string_view listedIn;  // the CMakeLists.txt that lists them
};

// The class of the library with that type, or nullptr.
inline const BuiltClass* findByType(const BuiltLibrary& library, const std::type_info& type) {
    const auto found = std::find_if(
        library.classes.begin(), library.classes.end(), [&type](const BuiltClass& built) {
            return *built.type == type;
        });
    return found != library.classes.end() ? &*found : nullptr;
}

// The class of the library with that name, or nullptr.
inline const BuiltClass* findByName(const BuiltLibrary& library, std::string_view name) {
    const auto found = std::find_if(library.classes.begin(),
                                    library.classes.end(),
                                    [name](const BuiltClass& built) { return built.name == name; });
    return found != library.classes.end() ? &*found : nullptr;
}

// GoogleTest shows a class by its name.
inline void PrintTo(const BuiltClass& builtClass, std::ostream* out) {
    *out << builtClass.name;
}

#endif  // TESTS_SUPPORT_BUILT_CLASS_H
