#include "tests/support/ClassNames.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

#if __has_include(<cxxabi.h>)
// GCC and Clang name the class as the linker sees it ("16ChicagoPizzaShop"), which the C++ ABI's
// own function turns back into the code's.
std::string classNameOf(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? std::string(demangled.get()) : std::string(type.name());
}
#else
// MSVC names the kind of class first ("class ChicagoPizzaShop").
std::string classNameOf(const std::type_info& type) {
    std::string_view name = type.name();
    for (const std::string_view kind : {"class ", "struct "}) {
        if (name.substr(0, kind.size()) == kind) {
            name.remove_prefix(kind.size());
        }
    }
    return std::string(name);
}
#endif

std::string_view classOfUnit(std::string_view unit) {
    return unit.substr(unit.rfind('/') + 1);
}

std::string_view folderOfUnit(std::string_view unit) {
    const std::size_t slash = unit.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : unit.substr(0, slash);
}

std::string_view unitOfClass(std::string_view className,
                             const std::vector<std::string_view>& units) {
    const auto found = std::find_if(units.begin(), units.end(), [className](std::string_view unit) {
        return classOfUnit(unit) == className;
    });
    return found != units.end() ? *found : std::string_view();
}
