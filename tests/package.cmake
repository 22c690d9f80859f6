# The Debian package: made with cpack from this build tree, unpacked into a scratch root, and
# the unpacked program started on the simulated interface.
find_program(DPKG_DEB dpkg-deb REQUIRED)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
find_program(LINTIAN lintian REQUIRED)
find_program(PDFTOTEXT pdftotext REQUIRED)
get_target_property(_qmake Qt5::qmake IMPORTED_LOCATION)
execute_process(COMMAND ${_qmake} -query QT_INSTALL_QML OUTPUT_VARIABLE _qml_dir
                OUTPUT_STRIP_TRAILING_WHITESPACE)
add_test(NAME package_deb
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/check_package.sh ${CMAKE_BINARY_DIR}
          ${CMAKE_BINARY_DIR}/package-test ${CMAKE_SOURCE_DIR}/gui ${_qml_dir})
if(ZT460_HARDENED)
  set(_hardened 1)
else()
  set(_hardened 0)
endif()
set_tests_properties(package_deb PROPERTIES
  ENVIRONMENT "${ZT460_TEST_ENV};ZT460_HARDENED=${_hardened}" TIMEOUT 300)
