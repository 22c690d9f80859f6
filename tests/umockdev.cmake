# The real libusb port, arrival watcher and link, tested against a USB bus emulated by umockdev:
# no USB hardware is needed. The test runs under umockdev's preload library and builds its bus
# in-process with the testbed library.
pkg_check_modules(UMOCKDEV REQUIRED IMPORTED_TARGET umockdev-1.0)
find_program(UMOCKDEV_RUN umockdev-run REQUIRED)

add_executable(tst_libusbbus
  ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/tst_libusbbus.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/emulatedusbbus.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/emulatedusbbus.h)
target_link_libraries(tst_libusbbus PRIVATE zt460core Qt5::Test PkgConfig::UMOCKDEV)
target_include_directories(tst_libusbbus PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/umockdev)
add_test(NAME tst_libusbbus COMMAND ${UMOCKDEV_RUN} -- $<TARGET_FILE:tst_libusbbus>)
set_tests_properties(tst_libusbbus PROPERTIES ENVIRONMENT "${ZT460_TEST_ENV}" TIMEOUT 600)
