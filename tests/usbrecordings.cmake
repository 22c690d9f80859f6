# After umockdev.cmake (the files are read in name order), whose umockdev it uses.
# USB recordings (tests/recordings/*/): the tool that writes one from the simulated interface and
# describes one made on hardware, and the test that replays each behind the emulated bus.
set(_replay_sources
  ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/emulatedusbbus.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/emulatedusbbus.h
  ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/ioctlreplay.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/ioctlreplay.h
  ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/recordingreplay.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/recordingreplay.h)

add_executable(recordingtool ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/recordingtool.cpp ${_replay_sources})
target_link_libraries(recordingtool PRIVATE zt460testsupport PkgConfig::UMOCKDEV)
target_include_directories(recordingtool PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/umockdev)

add_executable(tst_recordings ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/tst_recordings.cpp ${_replay_sources})
target_link_libraries(tst_recordings PRIVATE zt460testsupport PkgConfig::UMOCKDEV)
target_include_directories(tst_recordings PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/umockdev)
target_compile_definitions(tst_recordings PRIVATE
  ZT460_RECORDINGS="${CMAKE_CURRENT_SOURCE_DIR}/recordings")
add_test(NAME tst_recordings COMMAND ${UMOCKDEV_RUN} -- $<TARGET_FILE:tst_recordings>)
set_tests_properties(tst_recordings PROPERTIES ENVIRONMENT "${ZT460_TEST_ENV}" TIMEOUT 600)

# The replay's matching alone needs no emulated bus.
add_executable(tst_ioctlreplay ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/tst_ioctlreplay.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/ioctlreplay.cpp ${CMAKE_CURRENT_SOURCE_DIR}/umockdev/ioctlreplay.h)
target_link_libraries(tst_ioctlreplay PRIVATE zt460testsupport)
target_include_directories(tst_ioctlreplay PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/umockdev)
add_test(NAME tst_ioctlreplay COMMAND tst_ioctlreplay)
set_tests_properties(tst_ioctlreplay PROPERTIES ENVIRONMENT "${ZT460_TEST_ENV}")
