#ifndef TESTS_DEMO_DEFAULT_SIGCHLD_H
#define TESTS_DEMO_DEFAULT_SIGCHLD_H

#include <csignal>

// While it lives, SIGCHLD has its default action in this process, so that the children that
// this process starts stay to be waited for. With SIGCHLD ignored, which a process can inherit
// from whatever starts it, the system reaps ended children itself and waitpid fails with ECHILD.
// The action that it found is restored when it goes; when several live at once, they go in the
// reverse order of their making, as local variables do.
class DefaultSigchld {
public:
    DefaultSigchld();
    ~DefaultSigchld();

    DefaultSigchld(const DefaultSigchld&) = delete;
    DefaultSigchld& operator=(const DefaultSigchld&) = delete;
    DefaultSigchld(DefaultSigchld&&) = delete;
    DefaultSigchld& operator=(DefaultSigchld&&) = delete;

private:
    struct sigaction found_ {};
};

#endif  // TESTS_DEMO_DEFAULT_SIGCHLD_H
