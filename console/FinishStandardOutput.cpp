#include "console/FinishStandardOutput.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <system_error>

int finishStandardOutput(std::string_view program) {
    errno = 0;  // so that a reason left by an earlier call is not taken for the flush's own
    if (std::cout.flush()) {
        return EXIT_SUCCESS;
    }
    const int reason = errno;
    std::cerr << program << ": the transcript could not be written to standard output";
    if (reason != 0) {
        std::cerr << ": " << std::generic_category().message(reason);
    }
    std::cerr << '\n';
    return EXIT_FAILURE;
}
