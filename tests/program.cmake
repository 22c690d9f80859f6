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

# "--simulate FILE" takes FILE as the rig, the same as "--simulate=FILE".
add_test(NAME program_rig_as_next_argument COMMAND ${CMAKE_COMMAND}
  -DPROGRAM=$<TARGET_FILE:zt460> "-DARGS=--simulate;${CMAKE_BINARY_DIR}/no-such-rig.json"
  -DEXPECT=no-such-rig.json -P ${CMAKE_CURRENT_SOURCE_DIR}/support/expect_failure.cmake)
set_tests_properties(program_rig_as_next_argument PROPERTIES ENVIRONMENT "${ZT460_TEST_ENV}")

add_test(NAME program_empty_rig_name COMMAND ${CMAKE_COMMAND}
  -DPROGRAM=$<TARGET_FILE:zt460> -DARGS=--simulate=
  "-DEXPECT=rig file name is empty" -P ${CMAKE_CURRENT_SOURCE_DIR}/support/expect_failure.cmake)
set_tests_properties(program_empty_rig_name PROPERTIES ENVIRONMENT "${ZT460_TEST_ENV}")

# Where no OpenGL context can be made (here: the offscreen platform) the program draws with the
# software renderer by itself and says so once; one the user chose is left alone; with OpenGL
# (an X server with Mesa's software OpenGL) it uses OpenGL. Each time it runs, and closing it
# ends it without QML errors.
set(_without_backend ${ZT460_TEST_ENV})
list(FILTER _without_backend EXCLUDE REGEX "^QT_QUICK_BACKEND=")
set(_software_notice "drawing with Qt Quick's software renderer")
add_test(NAME program_runs_without_opengl
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/run_and_close.sh $<TARGET_FILE:zt460> --simulate)
set_tests_properties(program_runs_without_opengl PROPERTIES
  ENVIRONMENT "${_without_backend};EXPECT_ONCE=${_software_notice}")
add_test(NAME program_keeps_chosen_renderer
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/run_and_close.sh $<TARGET_FILE:zt460> --simulate)
set_tests_properties(program_keeps_chosen_renderer PROPERTIES
  ENVIRONMENT "${ZT460_TEST_ENV};FORBID=${_software_notice}")

find_program(XVFB_RUN xvfb-run REQUIRED)
set(_with_opengl ${_without_backend})
list(FILTER _with_opengl EXCLUDE REGEX "^QT_QPA_PLATFORM=")
add_test(NAME program_runs_with_opengl
  COMMAND ${XVFB_RUN} -a ${CMAKE_CURRENT_SOURCE_DIR}/support/run_and_close.sh
          $<TARGET_FILE:zt460> --simulate)
set_tests_properties(program_runs_with_opengl PROPERTIES
  ENVIRONMENT "${_with_opengl};QT_QPA_PLATFORM=xcb;QSG_INFO=1;EXPECT_ONCE=GL_RENDERER;FORBID=${_software_notice}")

# The interface check without a window, on the simulated bench rig: every step passes (exit code
# 0) and the report is saved in the documents folder.
add_test(NAME program_check_interface
  COMMAND zt460 --simulate ${CMAKE_CURRENT_SOURCE_DIR}/hardware/rig.json --check-interface --drive-line)
set_tests_properties(program_check_interface PROPERTIES
  ENVIRONMENT "${ZT460_TEST_ENV};HOME=${CMAKE_BINARY_DIR}/test-home"
  FAIL_REGULAR_EXPRESSION "FAILED|NIEZALICZONY|could not be saved|Nie udało się")
