// The main function of every test program. GoogleTest's own main returns 0 when the cases that ran
// passed, even when others skipped themselves, and a skip then passes for a pass; this one tells
// CTest apart the three outcomes by its status, so that a skip never hides a failure beside it:
// - 1 when any case failed, whatever else skipped;
// - kSkipped when none failed and some skipped, each named with its reason;
// - 0 when every case that ran passed and none skipped.
// CTest takes kSkipped as "not run" (the property SKIP_RETURN_CODE in tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <iostream>

namespace {

// What the automake test drivers take for a skip.
constexpr int kSkipped = 77;

// Prints each case that skipped itself, with the reason that it gave; returns whether any did.
bool reportSkippedCases(const ::testing::UnitTest& unit) {
    bool anySkipped = false;
    for (int suite = 0; suite < unit.total_test_suite_count(); ++suite) {
        const ::testing::TestSuite& cases = *unit.GetTestSuite(suite);
        for (int number = 0; number < cases.total_test_count(); ++number) {
            const ::testing::TestInfo& test = *cases.GetTestInfo(number);
            if (!test.result()->Skipped()) {
                continue;
            }
            anySkipped = true;
            std::cout << "Skipped " << cases.name() << '.' << test.name() << ':';
            const ::testing::TestResult& result = *test.result();
            for (int part = 0; part < result.total_part_count(); ++part) {
                std::cout << ' ' << result.GetTestPartResult(part).message();
            }
            std::cout << '\n';
        }
    }
    return anySkipped;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (RUN_ALL_TESTS() != 0) {
        return 1;
    }
    return reportSkippedCases(*::testing::UnitTest::GetInstance()) ? kSkipped : 0;
}
