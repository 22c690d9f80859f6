# Builds the program's resources from the source tree, so that adding a QML document, an image
# or a rig needs no hand-kept .qrc file:
#   gui/**            -> qrc:/gui/...                (the user interface documents)
#   resources/root/*  -> :/<name without extension>  (images addressed without extension, :/icon)
#   resources/license/* -> :/license/<name>
#   sim/rigs/*.json   -> :/sim/<name>.json
#   Roboto faces from fonts-roboto-unhinted -> :/robotoregular, :/robotolight, :/robotothin
#                                              (uncompressed: the font database reads them in place)
#   resources/translations/*.ts -> compiled to :/translations/<name>.qm

set(_qrc "${CMAKE_BINARY_DIR}/zt460.qrc")
set(_entries "")

file(GLOB_RECURSE _gui RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/gui/*)
foreach(f ${_gui})
  string(APPEND _entries "    <file alias=\"${f}\">${CMAKE_SOURCE_DIR}/${f}</file>\n")
endforeach()

file(GLOB _root CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/root/*)
foreach(f ${_root})
  get_filename_component(_name ${f} NAME_WE)
  string(APPEND _entries "    <file alias=\"${_name}\">${f}</file>\n")
endforeach()

file(GLOB _lic CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/license/*)
foreach(f ${_lic})
  get_filename_component(_name ${f} NAME)
  string(APPEND _entries "    <file alias=\"license/${_name}\">${f}</file>\n")
endforeach()

file(GLOB _rigs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/sim/rigs/*.json)
foreach(f ${_rigs})
  get_filename_component(_name ${f} NAME)
  string(APPEND _entries "    <file alias=\"sim/${_name}\">${f}</file>\n")
endforeach()

set(ROBOTO_DIR "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF" CACHE PATH "Roboto faces")
foreach(face Regular Light Thin)
  string(TOLOWER ${face} _lower)
  if(EXISTS "${ROBOTO_DIR}/Roboto-${face}.ttf")
    string(APPEND _entries "    <file alias=\"roboto${_lower}\" compression-algorithm=\"none\">${ROBOTO_DIR}/Roboto-${face}.ttf</file>\n")
  else()
    message(FATAL_ERROR "${ROBOTO_DIR}/Roboto-${face}.ttf is missing: install fonts-roboto-unhinted")
  endif()
endforeach()

file(GLOB _ts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/translations/*.ts)
set(ZT460_QM "")
if(_ts)
  set_source_files_properties(${_ts} PROPERTIES OUTPUT_LOCATION ${CMAKE_BINARY_DIR}/translations)
  qt5_add_translation(ZT460_QM ${_ts})
  foreach(qm ${ZT460_QM})
    get_filename_component(_name ${qm} NAME)
    string(APPEND _entries "    <file alias=\"translations/${_name}\">${qm}</file>\n")
  endforeach()
endif()

file(WRITE "${_qrc}.in" "<RCC>\n  <qresource prefix=\"/\">\n${_entries}  </qresource>\n</RCC>\n")
configure_file("${_qrc}.in" "${_qrc}" COPYONLY)
set(ZT460_RESOURCES "${_qrc}" ${ZT460_QM})
