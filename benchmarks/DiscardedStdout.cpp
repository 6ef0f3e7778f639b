#include "benchmarks/DiscardedStdout.h"

#include <ios>
#include <iostream>
#include <streambuf>

DiscardedStdout::DiscardedStdout() : replaced_(std::cout.rdbuf(this)) {}

DiscardedStdout::~DiscardedStdout() {
    std::cout.rdbuf(replaced_);
}

// With no buffer of its own, every character comes here, and is taken.
DiscardedStdout::int_type DiscardedStdout::overflow(int_type character) {
    return traits_type::not_eof(character);
}

// A whole text in one call, taken without a look at it.
std::streamsize DiscardedStdout::xsputn(const char_type* /*text*/, std::streamsize count) {
    return count;
}
