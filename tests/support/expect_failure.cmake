# Runs PROGRAM with ARGS and passes only if it exits with a non-zero code and its error output
# contains EXPECT.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE result ERROR_VARIABLE err
                OUTPUT_VARIABLE out TIMEOUT 60)
if(result EQUAL 0)
  message(FATAL_ERROR "expected a failure, got exit code 0; output: ${out}${err}")
endif()
string(FIND "${err}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "error output does not name '${EXPECT}': ${err}")
endif()
message(STATUS "exit ${result}: ${err}")
