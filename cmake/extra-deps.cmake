# udev tells the arrival watcher when USB devices come and go on Linux.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  pkg_check_modules(UDEV REQUIRED IMPORTED_TARGET libudev)
  target_link_libraries(zt460core PUBLIC PkgConfig::UDEV)
endif()
