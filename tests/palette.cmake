# One palette (gui/style/Palette.qml): no other QML document or script spells a colour.
add_test(NAME palette COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/check_palette.sh ${CMAKE_SOURCE_DIR})
