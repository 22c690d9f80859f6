# After umockdev.cmake (the files are read in name order), whose umockdev it uses.
# Link tests that need a real interface, labelled "hardware": `ctest -L hardware` runs them on a
# machine with one connected (see HACKING.md); where none is they are skipped with "no
# interface connected". The same executable runs in the suite against the simulated interface
# behind an emulated USB bus (umockdev), so that none of its cases is dead code.
add_executable(tst_hardwarelink
  ${CMAKE_CURRENT_SOURCE_DIR}/hardware/tst_hardwarelink.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/emulatedusbbus.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/emulatedusbbus.h)
target_link_libraries(tst_hardwarelink PRIVATE zt460testsupport PkgConfig::UMOCKDEV)
target_include_directories(tst_hardwarelink PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/umockdev)

add_test(NAME hardware_link COMMAND tst_hardwarelink)
set_tests_properties(hardware_link PROPERTIES
  LABELS hardware ENVIRONMENT "${ZT460_TEST_ENV}" TIMEOUT 900
  SKIP_REGULAR_EXPRESSION "no interface connected")

add_test(NAME hardware_link_emulated COMMAND ${UMOCKDEV_RUN} -- $<TARGET_FILE:tst_hardwarelink>)
set_tests_properties(hardware_link_emulated PROPERTIES
  LABELS hardware-emulated TIMEOUT 900
  ENVIRONMENT "${ZT460_TEST_ENV};ZT460_EMULATED_BUS=1;ZT460_HARDWARE_RIG=${CMAKE_CURRENT_SOURCE_DIR}/hardware/rig.json")
