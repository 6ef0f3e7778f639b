# Builds one target that must not compile, and passes only when the build fails with an error
# that matches REASON: a build that fails for another reason, say a typo, fails the check too.
#
# cmake -DBUILD_DIR=<build tree> -DTARGET=<target> -DCONFIG=<configuration>
#       -DREASON=<regular expression> -P ExpectCompileError.cmake

execute_process(
    COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}" --config "${CONFIG}"
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    RESULT_VARIABLE status)

if(status EQUAL 0)
    message(FATAL_ERROR "${TARGET} compiled, but the compiler must refuse it:\n${output}")
endif()
if(NOT output MATCHES "${REASON}")
    message(FATAL_ERROR
        "${TARGET} did not compile, but not for the reason expected (${REASON}):\n${output}")
endif()
message(STATUS "${TARGET} is refused as it must be (${REASON})")
