# Music and sound effects are rendered from their sources; see docs/sound.md.
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
foreach(bank GM GS)
  find_file(ONDREVO_SOUND_BANK_${bank} FluidR3_${bank}.sf2 PATH_SUFFIXES share/sounds/sf2 share/soundfonts REQUIRED)
  list(APPEND sound_banks ${ONDREVO_SOUND_BANK_${bank}})
endforeach()

# These tools do not use the engine, so a change to the game never renders anything again.
add_library(ondrevo_wave STATIC tools/sounds/wave.cpp)
target_include_directories(ondrevo_wave PUBLIC tools/sounds)
target_compile_options(ondrevo_wave PUBLIC -O2)
target_link_libraries(ondrevo_wave PRIVATE PkgConfig::SNDFILE)
foreach(tool music effects)
  ondrevo_sources(sources tools/sounds/${tool})
  add_executable(ondrevo-${tool} tools/sounds/${tool}/main.cpp ${sources})
  target_link_libraries(ondrevo-${tool} PRIVATE ondrevo_wave)
endforeach()
target_link_libraries(ondrevo-music PRIVATE PkgConfig::FLUIDSYNTH)

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/effects.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ONDREVO_RESOURCES}/Sounds
  COMMAND ondrevo-effects ${ONDREVO_RESOURCES}/Sounds
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/effects.stamp
  DEPENDS ondrevo-effects
  COMMENT "Synthesising the sound effects" VERBATIM)

# assets/scores/FOLDER/NAME.score becomes the resource FOLDER/NAME.ogg. The scores above those folders are included.
set(scores_folder ${CMAKE_SOURCE_DIR}/assets/scores)
file(GLOB included_scores CONFIGURE_DEPENDS ${scores_folder}/*.score)
file(GLOB scores CONFIGURE_DEPENDS RELATIVE ${scores_folder} ${scores_folder}/*/*.score)
foreach(score IN LISTS scores)
  cmake_path(REPLACE_EXTENSION score ogg OUTPUT_VARIABLE recording)
  add_custom_command(OUTPUT ${ONDREVO_RESOURCES}/${recording}
    # The synthesiser's libraries keep memory until the process ends, which a sanitizer would call a leak.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
      $<TARGET_FILE:ondrevo-music> ${scores_folder}/${score} ${ONDREVO_RESOURCES}/${recording} ${sound_banks}
    DEPENDS ondrevo-music ${scores_folder}/${score} ${included_scores}
    COMMENT "Rendering ${recording}" VERBATIM)
  list(APPEND recordings ${ONDREVO_RESOURCES}/${recording})
endforeach()

add_custom_target(sounds DEPENDS ${CMAKE_BINARY_DIR}/effects.stamp ${recordings})
add_dependencies(resources sounds)
