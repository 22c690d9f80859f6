# The program itself, started the way a user starts it.
# It prints the version project() gives, and nothing else.
string(REPLACE "." "\\." _version_pattern "${PROJECT_VERSION}")
add_test(NAME program_version COMMAND zt460 --version)
set_tests_properties(program_version PROPERTIES
  ENVIRONMENT "${ZT460_TEST_ENV}" PASS_REGULAR_EXPRESSION "^zt460 ${_version_pattern}\n$")

# The program speaks the stored language from its first line on, so a test that reads what it
# prints stores one in a settings folder of its own (other tests choose languages in theirs).
foreach(_language "ENGLISH|0" "POLISH|1")
  string(REPLACE "|" ";" _language "${_language}")
  list(GET _language 0 _name)
  list(GET _language 1 _value)
  set(_config ${CMAKE_BINARY_DIR}/test-config-${_value})
  file(WRITE ${_config}/Kovo/ZT460.conf "[General]\nlanguage=${_value}\n")
  set(ZT460_${_name}_ENV ${ZT460_TEST_ENV})
  list(FILTER ZT460_${_name}_ENV EXCLUDE REGEX "^XDG_CONFIG_HOME=")
  list(APPEND ZT460_${_name}_ENV "XDG_CONFIG_HOME=${_config}")
endforeach()

# The help in the stored language, Qt's own words in it included; FILE may be left out.
add_test(NAME program_help COMMAND zt460 --help)
set_tests_properties(program_help PROPERTIES
  ENVIRONMENT "${ZT460_ENGLISH_ENV}" PASS_REGULAR_EXPRESSION "--simulate \\[FILE\\]"
  FAIL_REGULAR_EXPRESSION "Wyświetla|PLIK")
add_test(NAME program_help_polish COMMAND zt460 --help)
set_tests_properties(program_help_polish PROPERTIES
  ENVIRONMENT "${ZT460_POLISH_ENV}"
  PASS_REGULAR_EXPRESSION "^Sposób użycia: .*Wyświetla tę pomoc\\..*--simulate \\[PLIK\\]  Uruchamia"
  FAIL_REGULAR_EXPRESSION "Usage|Displays|FILE|Runs on")

# A mistake in the options or in the rig is named in the stored language.
file(WRITE ${CMAKE_BINARY_DIR}/unknown-key-rig.json
  "{ \"responders\": [ { \"uid\": \"7ff000000101\", \"colour\": 1 } ] }")
foreach(_case
    "unknown_option|--frobnicate|Try 'zt460 --help' for the list of options.|Wpisz 'zt460 --help', aby zobaczyć listę opcji."
    "json_error|--simulate=${CMAKE_BINARY_DIR}/broken-rig.json|broken-rig.json: not valid JSON at byte|broken-rig.json: błędny JSON w bajcie"
    "unknown_rig_key|--simulate=${CMAKE_BINARY_DIR}/unknown-key-rig.json|unknown-key-rig.json: responders[0].colour: unknown key|unknown-key-rig.json: responders[0].colour: nieznany klucz")
  string(REPLACE "|" ";" _case "${_case}")
  list(GET _case 0 _name)
  list(GET _case 1 _args)
  list(GET _case 2 _english)
  list(GET _case 3 _polish)
  foreach(_language ENGLISH POLISH)
    set(_test program_${_name})
    set(_expect ${_english})
    if(_language STREQUAL "POLISH")
      set(_test program_${_name}_polish)
      set(_expect ${_polish})
    endif()
    add_test(NAME ${_test} COMMAND ${CMAKE_COMMAND}
      -DPROGRAM=$<TARGET_FILE:zt460> -DARGS=${_args} "-DEXPECT=${_expect}"
      -P ${CMAKE_CURRENT_SOURCE_DIR}/support/expect_failure.cmake)
    set_tests_properties(${_test} PROPERTIES ENVIRONMENT "${ZT460_${_language}_ENV}")
  endforeach()
endforeach()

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

# "--simulate FILE" takes FILE as the rig, the same as "--simulate=FILE".
add_test(NAME program_rig_as_next_argument COMMAND ${CMAKE_COMMAND}
  -DPROGRAM=$<TARGET_FILE:zt460> "-DARGS=--simulate;${CMAKE_BINARY_DIR}/no-such-rig.json"
  -DEXPECT=no-such-rig.json -P ${CMAKE_CURRENT_SOURCE_DIR}/support/expect_failure.cmake)
set_tests_properties(program_rig_as_next_argument PROPERTIES ENVIRONMENT "${ZT460_TEST_ENV}")

# What is not a regular file of a rig's size is refused at once: a folder, a device that never
# ends, a named pipe nobody writes to (which would block the start) and a file far larger than
# any rig.
set(_odd_rigs ${CMAKE_BINARY_DIR}/odd-rigs)
add_test(NAME program_odd_rigs_setup COMMAND sh -c
  "rm -rf \"$1\" && mkdir -p \"$1\" && mkfifo \"$1/pipe.json\" && truncate -s 65M \"$1/huge.json\""
  sh ${_odd_rigs})
set_tests_properties(program_odd_rigs_setup PROPERTIES FIXTURES_SETUP odd_rigs)
foreach(_case "folder|${_odd_rigs}|not a regular file"
              "device|/dev/zero|not a regular file"
              "pipe|${_odd_rigs}/pipe.json|not a regular file"
              "huge|${_odd_rigs}/huge.json|larger than 64 MB")
  string(REPLACE "|" ";" _case "${_case}")
  list(GET _case 0 _name)
  list(GET _case 1 _rig)
  list(GET _case 2 _expect)
  add_test(NAME program_rig_${_name} COMMAND ${CMAKE_COMMAND}
    -DPROGRAM=$<TARGET_FILE:zt460> -DARGS=--simulate=${_rig} "-DEXPECT=${_expect}"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/support/expect_failure.cmake)
  set_tests_properties(program_rig_${_name} PROPERTIES ENVIRONMENT "${ZT460_ENGLISH_ENV}"
    FIXTURES_REQUIRED odd_rigs TIMEOUT 90)
endforeach()

add_test(NAME program_empty_rig_name COMMAND ${CMAKE_COMMAND}
  -DPROGRAM=$<TARGET_FILE:zt460> -DARGS=--simulate=
  "-DEXPECT=rig file name is empty" -P ${CMAKE_CURRENT_SOURCE_DIR}/support/expect_failure.cmake)
set_tests_properties(program_empty_rig_name PROPERTIES ENVIRONMENT "${ZT460_ENGLISH_ENV}")

# A quit signal ends the program while it is still starting, before its event loop could close
# the window.
foreach(_signal TERM INT)
  add_test(NAME program_sig${_signal}_while_starting
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/signal_during_start.sh ${_signal}
            ${CMAKE_BINARY_DIR}/signal-${_signal} $<TARGET_FILE:zt460> --simulate)
  set_tests_properties(program_sig${_signal}_while_starting PROPERTIES
    ENVIRONMENT "${ZT460_TEST_ENV}" TIMEOUT 60)
endforeach()

# Where no OpenGL context can be made (here: the offscreen platform) the program draws with the
# software renderer by itself and says so once; one the user chose is left alone; with OpenGL
# (an X server with Mesa's software OpenGL) it uses OpenGL. Each time it runs, and closing it
# ends it without QML errors. The notice is in the stored language.
set(_without_backend ${ZT460_ENGLISH_ENV})
list(FILTER _without_backend EXCLUDE REGEX "^QT_QUICK_BACKEND=")
set(_software_notice "drawing with Qt Quick's software renderer")
add_test(NAME program_runs_without_opengl
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/run_and_close.sh $<TARGET_FILE:zt460> --simulate)
set_tests_properties(program_runs_without_opengl PROPERTIES
  ENVIRONMENT "${_without_backend};EXPECT_ONCE=${_software_notice}" LABELS gui)
set(_without_backend_polish ${ZT460_POLISH_ENV})
list(FILTER _without_backend_polish EXCLUDE REGEX "^QT_QUICK_BACKEND=")
add_test(NAME program_runs_without_opengl_polish
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/run_and_close.sh $<TARGET_FILE:zt460> --simulate)
set_tests_properties(program_runs_without_opengl_polish PROPERTIES
  ENVIRONMENT "${_without_backend_polish};EXPECT_ONCE=okno jest rysowane programowym rendererem Qt Quick"
  LABELS gui)
add_test(NAME program_keeps_chosen_renderer
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/run_and_close.sh $<TARGET_FILE:zt460> --simulate)
set_tests_properties(program_keeps_chosen_renderer PROPERTIES
  ENVIRONMENT "${ZT460_ENGLISH_ENV};FORBID=${_software_notice}" LABELS gui)

find_program(XVFB_RUN xvfb-run REQUIRED)
set(_with_opengl ${_without_backend})
list(FILTER _with_opengl EXCLUDE REGEX "^QT_QPA_PLATFORM=")
add_test(NAME program_runs_with_opengl
  COMMAND ${XVFB_RUN} -a ${CMAKE_CURRENT_SOURCE_DIR}/support/run_and_close.sh
          $<TARGET_FILE:zt460> --simulate)
set_tests_properties(program_runs_with_opengl PROPERTIES
  ENVIRONMENT "${_with_opengl};QT_QPA_PLATFORM=xcb;QSG_INFO=1;EXPECT_ONCE=GL_RENDERER;FORBID=${_software_notice}"
  LABELS gui)

# The interface check without a window, on the simulated bench rig: no step fails and the report
# is saved in the documents folder (the program's last line, in either language, ends with the
# path it saved to; a failed save names the path with the reason after it).
add_test(NAME program_check_interface
  COMMAND zt460 --simulate ${CMAKE_CURRENT_SOURCE_DIR}/hardware/rig.json --check-interface --drive-line)
set_tests_properties(program_check_interface PROPERTIES
  ENVIRONMENT "${ZT460_TEST_ENV};HOME=${CMAKE_BINARY_DIR}/test-home"
  PASS_REGULAR_EXPRESSION " ${CMAKE_BINARY_DIR}/test-home/Documents/zt460-interface-check\\.txt\n"
  FAIL_REGULAR_EXPRESSION "FAILED|NIEZALICZONY|could not be saved|Nie udało się")
