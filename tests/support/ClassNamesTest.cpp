#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeinfo>  // NOLINT(misc-include-cleaner): typeid needs it
#include <vector>

#include "tests/support/ClassNames.h"

// A class of the global namespace, as the program's classes are.
class ClassNamesProbe {};  // NOLINT(misc-use-internal-linkage): named without a namespace

namespace {

TEST(ClassNames, AreShownAsTheCodeWritesThem) {
    EXPECT_EQ(classNameOf(typeid(ClassNamesProbe)), "ClassNamesProbe");
}

TEST(ClassNames, AreFoundByTheirUnits) {
    const std::vector<std::string_view> units{"products/NYCheesePizza",
                                              "tests/shops/naples/Naples"};
    EXPECT_EQ(unitOfClass("Naples", units), "tests/shops/naples/Naples");
    EXPECT_EQ(unitOfClass("Cheese", units), "");
    EXPECT_EQ(classOfUnit("products/NYCheesePizza"), "NYCheesePizza");
    EXPECT_EQ(folderOfUnit("tests/shops/naples/Naples"), "tests/shops/naples");
}

}  // namespace
