# Qt Quick Test runner for the component kit: every tests/qml/tst_*.qml, run with the program's
# resources (so "qrc:/gui/..." imports resolve), its fonts and a real Utils as `utils`.
file(GLOB _qml_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_*.qml)
add_executable(tst_qml ${CMAKE_CURRENT_SOURCE_DIR}/qml/qmltestrunner.cpp ${_qml_tests})
target_compile_definitions(tst_qml PRIVATE QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/qml")
target_link_libraries(tst_qml PRIVATE zt460core Qt5::QuickTest)
add_test(NAME tst_qml COMMAND tst_qml)
set_tests_properties(tst_qml PROPERTIES ENVIRONMENT "${ZT460_TEST_ENV}" TIMEOUT 600 LABELS gui)
