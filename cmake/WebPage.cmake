# The browser build's page: index.html, tarvelo.js, tarvelo.wasm and tarvelo.data (the assets and
# the fonts, packed) in a folder of their own, ready for any static web server (scripts/setup --web
# makes it build/web).
set(TARVELO_WEB_PAGE ${CMAKE_BINARY_DIR}/page CACHE PATH "The folder the page is built into")
set_target_properties(tarvelo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TARVELO_WEB_PAGE})
set(WEB_PLATFORM ${CMAKE_SOURCE_DIR}/src/engine/platform/web)
# Debian's python, which has Debian's fonttools (python3-fonttools), whatever python comes first.
find_program(FONTTOOLS_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# The fonts a browser lacks, cut down to the characters the game's texts can hold: the number in
# front of each name is the order in which they are tried.
file(GLOB_RECURSE WEB_TEXT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.json ${CMAKE_SOURCE_DIR}/src/*.cpp
     ${CMAKE_SOURCE_DIR}/src/*.h)
set(WEB_FONT_CHARACTERS ${CMAKE_BINARY_DIR}/font-characters.txt)
add_custom_command(OUTPUT ${WEB_FONT_CHARACTERS}
                   COMMAND ${FONTTOOLS_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/web/font-characters ${WEB_FONT_CHARACTERS} ${WEB_TEXT_FILES}
                   DEPENDS ${WEB_TEXT_FILES} ${CMAKE_SOURCE_DIR}/scripts/web/font-characters
                   COMMENT "Listing the characters of the game's texts")
set(WEB_FONTS_DIR ${CMAKE_BINARY_DIR}/fonts)
set(WEB_FONTS "")
foreach(font "10-DejaVuSans|/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
             "11-DejaVuSans-Bold|/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
             "20-IPAPGothic|/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf")
  string(REPLACE "|" ";" font "${font}")
  list(GET font 0 name)
  list(GET font 1 source)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "${source} is missing; run scripts/setup --web")
  endif()
  set(subset ${WEB_FONTS_DIR}/${name}.ttf)
  add_custom_command(OUTPUT ${subset}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_FONTS_DIR}
                     COMMAND ${FONTTOOLS_PYTHON} -m fontTools.subset ${source} --text-file=${WEB_FONT_CHARACTERS}
                             --output-file=${subset} --layout-features=* --name-IDs=* --notdef-outline
                     DEPENDS ${source} ${WEB_FONT_CHARACTERS}
                     COMMENT "Cutting ${name} down to the game's characters")
  list(APPEND WEB_FONTS ${subset})
endforeach()
add_custom_target(web_fonts DEPENDS ${WEB_FONTS})
add_dependencies(tarvelo web_fonts)

# The web app around the module (page, manifest, icons, service worker), made again whenever the
# module or the page's own files change.
file(GLOB WEB_SHELL_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
add_custom_command(OUTPUT ${TARVELO_WEB_PAGE}/service-worker.js
                   COMMAND ${CMAKE_SOURCE_DIR}/scripts/web/page ${TARVELO_WEB_PAGE} tarvelo
                   DEPENDS tarvelo ${WEB_SHELL_FILES} ${CMAKE_SOURCE_DIR}/scripts/web/page
                           ${CMAKE_SOURCE_DIR}/assets/sprites/Logo.svg
                   COMMENT "Making the web app around the module")
add_custom_target(web_page ALL DEPENDS ${TARVELO_WEB_PAGE}/service-worker.js)

# SDL_mixer's audio needs these two of emscripten's library functions; their names start with a
# "$" that no quoting carries through CMake, Ninja and the shell alike, so they go in a file.
set(WEB_LIBRARY_FUNCTIONS ${CMAKE_BINARY_DIR}/library-functions.json)
file(WRITE ${WEB_LIBRARY_FUNCTIONS} "[\"\$autoResumeAudioContext\", \"\$dynCall\"]\n")

target_link_options(tarvelo PRIVATE
  "SHELL:--pre-js ${WEB_PLATFORM}/page.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/engine/net/fetch.js"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_LIBRARY_FUNCTIONS}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--exclude-file *README.md"
  "SHELL:--preload-file ${WEB_FONTS_DIR}@/fonts")
set_property(TARGET tarvelo APPEND PROPERTY LINK_DEPENDS ${WEB_PLATFORM}/page.js ${CMAKE_SOURCE_DIR}/src/engine/net/fetch.js ${WEB_FONTS})
