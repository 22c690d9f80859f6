# The program itself, started the way a user starts it.
add_test(NAME program_version COMMAND zt460 --version)
set_tests_properties(program_version PROPERTIES
  ENVIRONMENT "${ZT460_TEST_ENV}" PASS_REGULAR_EXPRESSION "^zt460 2\\.3\\.0\n$")

add_test(NAME program_help COMMAND zt460 --help)
set_tests_properties(program_help PROPERTIES
  ENVIRONMENT "${ZT460_TEST_ENV}" PASS_REGULAR_EXPRESSION "--simulate <FILE>")

# A rig that cannot be read stops the program before any window, naming the file.
add_test(NAME program_missing_rig COMMAND ${CMAKE_COMMAND}
  -DPROGRAM=$<TARGET_FILE:zt460> -DARGS=--simulate=${CMAKE_BINARY_DIR}/no-such-rig.json
  -DEXPECT=no-such-rig.json -P ${CMAKE_CURRENT_SOURCE_DIR}/support/expect_failure.cmake)
set_tests_properties(program_missing_rig PROPERTIES ENVIRONMENT "${ZT460_TEST_ENV}")

file(WRITE ${CMAKE_BINARY_DIR}/broken-rig.json "{ \"responders\": [ ")
add_test(NAME program_broken_rig COMMAND ${CMAKE_COMMAND}
  -DPROGRAM=$<TARGET_FILE:zt460> -DARGS=--simulate=${CMAKE_BINARY_DIR}/broken-rig.json
  -DEXPECT=broken-rig.json -P ${CMAKE_CURRENT_SOURCE_DIR}/support/expect_failure.cmake)
set_tests_properties(program_broken_rig PROPERTIES ENVIRONMENT "${ZT460_TEST_ENV}")

add_test(NAME program_unknown_option COMMAND ${CMAKE_COMMAND}
  -DPROGRAM=$<TARGET_FILE:zt460> -DARGS=--frobnicate
  -DEXPECT=frobnicate -P ${CMAKE_CURRENT_SOURCE_DIR}/support/expect_failure.cmake)
set_tests_properties(program_unknown_option PROPERTIES ENVIRONMENT "${ZT460_TEST_ENV}")
