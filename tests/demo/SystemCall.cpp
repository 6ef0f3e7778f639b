/*
 * Turns both ways in which POSIX calls report failure, errno and a returned error number, into one
 * kind of exception, std::system_error.
 */
#include "tests/demo/SystemCall.h"

#include <cerrno>
#include <system_error>

void throwCallFailed(const char* call, int errorNumber) {
    throw std::system_error(errorNumber, std::generic_category(), call);
}

long checkedResult(long result, const char* call) {
    if (result == -1) {
        throwCallFailed(call, errno);
    }
    return result;
}

void checkedErrorNumber(int errorNumber, const char* call) {
    if (errorNumber != 0) {
        throwCallFailed(call, errorNumber);
    }
}
