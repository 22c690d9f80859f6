# In a sanitizer build, a report must fail the test that caused it: this probe commits signed
# overflow and must end with an error that names it.
if(ZT460_SANITIZE)
  add_executable(sanitizer_probe ${CMAKE_CURRENT_SOURCE_DIR}/support/sanitizerprobe/sanitizerprobe.cpp)
  add_test(NAME sanitizer_reports_are_fatal COMMAND ${CMAKE_COMMAND}
    -DPROGRAM=$<TARGET_FILE:sanitizer_probe> -DARGS=9223372036854775807
    "-DEXPECT=signed integer overflow" -P ${CMAKE_CURRENT_SOURCE_DIR}/support/expect_failure.cmake)
  set_tests_properties(sanitizer_reports_are_fatal PROPERTIES ENVIRONMENT "${ZT460_TEST_ENV}")
endif()
