# The pre-rendered photographs are taken from the real scene whenever the game changes, so they cannot go stale.
add_executable(ondrevo-photos tools/photos/main.cpp)
target_link_libraries(ondrevo-photos PRIVATE ondrevo_world)
add_dependencies(ondrevo-photos resources)

file(GLOB shaders CONFIGURE_DEPENDS assets/shaders/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/photos.stamp
  # The graphics driver keeps memory until the process ends, which a sanitizer would call a leak.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:ondrevo-photos> ${ONDREVO_RESOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/photos.stamp
  DEPENDS ondrevo-photos ${shaders}
  COMMENT "Taking the pre-rendered photographs" VERBATIM)
add_custom_target(photos ALL DEPENDS ${CMAKE_BINARY_DIR}/photos.stamp)
