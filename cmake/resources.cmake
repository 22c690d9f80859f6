# Builds the program's resources from the source tree, so that adding a QML document, an image
# or a rig needs no hand-kept .qrc file:
#   gui/**            -> qrc:/gui/...                (the user interface documents)
#   resources/images/*.svg, resources/art/icon.ico -> PNGs made at build time, addressed
#                        without extension: :/<name>, :/<name>_<w>x<h>, :/icon (table below)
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

# The program reads PNGs alone, made here at build time (tools/topng.cpp), so that it needs no
# SVG renderer. `_zt460_png(name source size)` makes :/<name> from `source` at `size` (WxH).
add_executable(zt460topng ${CMAKE_SOURCE_DIR}/tools/topng.cpp)
target_link_libraries(zt460topng PRIVATE Qt5::Gui)
set(ZT460_IMAGE_FILES "")
function(_zt460_png name source size)
  string(REPLACE "x" ";" _pixels "${size}")
  set(_png ${CMAKE_BINARY_DIR}/images/${name}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/images
    # Sanitizer builds run it as the suite runs its tests.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 TSAN_OPTIONS=${ZT460_TSAN_OPTIONS}
            $<TARGET_FILE:zt460topng> ${source} ${_png} ${_pixels}
            ${ROBOTO_DIR}/Roboto-Regular.ttf ${ROBOTO_DIR}/Roboto-Light.ttf
            ${ROBOTO_DIR}/Roboto-Thin.ttf
    DEPENDS zt460topng ${source}
    COMMENT "Image ${name}.png"
    VERBATIM)
  set(_entries "${_entries}    <file alias=\"${name}\">${_png}</file>\n" PARENT_SCOPE)
  set(ZT460_IMAGE_FILES ${ZT460_IMAGE_FILES} ${_png} PARENT_SCOPE)
endfunction()

# The window's images: one PNG for every size the window shows a drawing at, and one of twice
# that size for screens of two device pixels a point, so that an image is never scaled. The
# window asks for them by name and size ("image://images/<name>", utils/pngimageprovider.h).
# A row: the drawing (resources/images/<name>.svg), then its sizes in pixels, the first one its
# own; the first size is :/<name>, the others :/<name>_<width>x<height>.
set(ZT460_IMAGES
  "accept      14x14"
  "back        40x30"
  "forward     40x30"
  "copy        20x20"
  "paste       20x20"
  "refresh     20x20"
  "search      20x20"
  "search_add  20x20"
  "search_data 20x20"
  "edit        24x20"
  "expand      24x24 20x20 15x15"
  "reload      24x24"
  "logo       440x110")
foreach(row ${ZT460_IMAGES})
  string(REGEX REPLACE " +" ";" row "${row}")
  list(POP_FRONT row _drawing)
  set(_sizes "")
  foreach(size ${row})
    string(REPLACE "x" ";" _pixels "${size}")
    list(GET _pixels 0 _width)
    list(GET _pixels 1 _height)
    math(EXPR _width2 "${_width} * 2")
    math(EXPR _height2 "${_height} * 2")
    list(APPEND _sizes "${size}" "${_width2}x${_height2}")
  endforeach()
  list(REMOVE_DUPLICATES _sizes)
  list(POP_FRONT _sizes _first)
  _zt460_png(${_drawing} ${CMAKE_SOURCE_DIR}/resources/images/${_drawing}.svg ${_first})
  foreach(size ${_sizes})
    _zt460_png(${_drawing}_${size} ${CMAKE_SOURCE_DIR}/resources/images/${_drawing}.svg ${size})
  endforeach()
endforeach()

# The window icon, every size of resources/art/icon.ico (scripts/make-icon): :/icon and
# :/icon_<size>x<size> (app/windowicon.h).
_zt460_png(icon ${CMAKE_SOURCE_DIR}/resources/art/icon.ico 256x256)
foreach(size 16 24 32 48 64 128)
  _zt460_png(icon_${size}x${size} ${CMAKE_SOURCE_DIR}/resources/art/icon.ico ${size}x${size})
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
set(ZT460_RESOURCES "${_qrc}" ${ZT460_QM} ${ZT460_IMAGE_FILES})
