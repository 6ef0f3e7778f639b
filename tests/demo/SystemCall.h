#ifndef TESTS_DEMO_SYSTEM_CALL_H
#define TESTS_DEMO_SYSTEM_CALL_H

// Failures of POSIX calls, turned into exceptions that name the call and give the system's
// reason, so that a test fails with both instead of going on with a broken set-up.

// Throws std::system_error for `call` with the error number given.
[[noreturn]] void throwCallFailed(const char* call, int errorNumber);

// For calls that return -1 and set errno: throws when `result` is -1, else returns it.
long checkedResult(long result, const char* call);

// For calls that return an error number (posix_spawn and its helpers): throws unless it is 0.
void checkedErrorNumber(int errorNumber, const char* call);

#endif  // TESTS_DEMO_SYSTEM_CALL_H
