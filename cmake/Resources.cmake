# What the game loads at run time is gathered in resources/ beside the program.
set(ONDREVO_RESOURCES ${CMAKE_BINARY_DIR}/resources)
add_custom_target(resources ALL)

# Copies a folder of assets/ into the resources as it is.
function(ondrevo_copy_assets folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/${folder}/*)
  foreach(file IN LISTS files)
    add_custom_command(OUTPUT ${ONDREVO_RESOURCES}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/${file} ${ONDREVO_RESOURCES}/${file}
      DEPENDS ${CMAKE_SOURCE_DIR}/assets/${file} VERBATIM)
    list(APPEND copies ${ONDREVO_RESOURCES}/${file})
  endforeach()
  add_custom_target(resources_${folder} DEPENDS ${copies})
  add_dependencies(resources resources_${folder})
endfunction()

ondrevo_copy_assets(shaders)
ondrevo_copy_assets(SwitchJson)

# The typeface comes from the system's package and travels with the game.
foreach(weight Regular Bold)
  set(font LXGWWenKai-${weight}.ttf)
  find_file(ONDREVO_FONT_${weight} ${font} PATH_SUFFIXES share/fonts/truetype/lxgw-wenkai REQUIRED)
  file(COPY ${ONDREVO_FONT_${weight}} DESTINATION ${ONDREVO_RESOURCES}/Fonts)
endforeach()
