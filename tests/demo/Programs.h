#ifndef TESTS_DEMO_PROGRAMS_H
#define TESTS_DEMO_PROGRAMS_H

#include <array>
#include <ostream>

// The two programs that tell the story, each held to the same promises: the demo, and the story
// told without the pattern. The build gives their paths, PIZZA_DEMO_PATH and
// PIZZA_SIMPLE_FACTORY_PATH.
struct ProgramUnderTest {
    const char* testName;  // as the names of its tests end
    const char* name;      // as it names itself when it reports a failure
    const char* path;
};

inline constexpr std::array kPrograms{
    ProgramUnderTest{"Demo", "pizza-demo", PIZZA_DEMO_PATH},
    ProgramUnderTest{"SimpleFactory", "pizza-simple-factory", PIZZA_SIMPLE_FACTORY_PATH},
};

inline void PrintTo(const ProgramUnderTest& program, std::ostream* out) {
    *out << program.name;
}

#endif  // TESTS_DEMO_PROGRAMS_H
