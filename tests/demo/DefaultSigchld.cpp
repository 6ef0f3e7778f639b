/*
 * Swaps the process's SIGCHLD action for the default one, keeping the old action in found_ until
 * destruction.
 */
#include "tests/demo/DefaultSigchld.h"

#include <csignal>

#include "tests/demo/SystemCall.h"

DefaultSigchld::DefaultSigchld() {
    // Zeroed flags also keep SA_NOCLDWAIT off, with which ended children would leave no status for
    // waitpid.
    SignalAction byDefault{};
    byDefault.sa_handler = SIG_DFL;  // NOLINT(cppcoreguidelines-pro-type-union-access)
    checkedResult(sigemptyset(&byDefault.sa_mask), "sigemptyset");
    checkedResult(sigaction(SIGCHLD, &byDefault, &found_), "sigaction");
}

// Restoring what was there before cannot fail.
DefaultSigchld::~DefaultSigchld() {
    sigaction(SIGCHLD, &found_, nullptr);
}
