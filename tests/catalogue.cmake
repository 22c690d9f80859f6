# The Polish catalogue test runs lupdate over the program's sources, with the options of the
# update_translations target (CMakeLists.txt), into a copy of the catalogue.
list(JOIN ZT460_LUPDATE_OPTIONS " " _lupdate_options)
list(JOIN ZT460_TRANSLATED_FOLDERS " " _translated_folders)
target_compile_definitions(tst_catalogue PRIVATE
  ZT460_LUPDATE="$<TARGET_FILE:Qt5::lupdate>"
  ZT460_LUPDATE_ARGUMENTS="${_lupdate_options} ${_translated_folders}"
  ZT460_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
