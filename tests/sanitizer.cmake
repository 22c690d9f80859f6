# In a sanitizer build, a report must fail the test that caused it: this probe commits signed
# overflow and must end with an error that names it.
if(ZT460_SANITIZE)
  add_executable(sanitizer_probe ${CMAKE_CURRENT_SOURCE_DIR}/support/sanitizerprobe/sanitizerprobe.cpp)
  add_test(NAME sanitizer_reports_are_fatal COMMAND ${CMAKE_COMMAND}
    -DPROGRAM=$<TARGET_FILE:sanitizer_probe> -DARGS=9223372036854775807
    "-DEXPECT=signed integer overflow" -P ${CMAKE_CURRENT_SOURCE_DIR}/support/expect_failure.cmake)
  set_tests_properties(sanitizer_reports_are_fatal PROPERTIES ENVIRONMENT "${ZT460_TEST_ENV}")

  # One simulated hour of the soak benchmark: every payload and discovery right, and no
  # report from the address checks on the way.
  add_test(NAME soak_one_hour COMMAND bench_soak builtin 1)
  set_tests_properties(soak_one_hour PROPERTIES ENVIRONMENT "${ZT460_TEST_ENV}" TIMEOUT 900)
endif()

# With ThreadSanitizer, a race between a slot on a worker thread and the main thread must be
# reported, while the same two writes ordered by a queued signal must not be: the probe shows
# both, so that neither the suppressions nor the queue annotations hide or invent a race.
if(ZT460_TSAN)
  add_executable(thread_race_probe ${CMAKE_CURRENT_SOURCE_DIR}/support/sanitizerprobe/threadraceprobe.cpp)
  target_link_libraries(thread_race_probe PRIVATE zt460core)
  add_test(NAME thread_races_are_reported COMMAND ${CMAKE_COMMAND}
    -DPROGRAM=$<TARGET_FILE:thread_race_probe> -DARGS=race
    "-DEXPECT=ThreadSanitizer: data race" -P ${CMAKE_CURRENT_SOURCE_DIR}/support/expect_failure.cmake)
  add_test(NAME queued_handoffs_are_not_races COMMAND thread_race_probe queued)
  set_tests_properties(thread_races_are_reported queued_handoffs_are_not_races
                       PROPERTIES ENVIRONMENT "${ZT460_TEST_ENV}")
endif()
