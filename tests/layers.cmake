# The layers' include order (HACKING.md): no source includes a header of a layer above its own.
add_test(NAME layering COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/check_layers.sh ${CMAKE_SOURCE_DIR})
