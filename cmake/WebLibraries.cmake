# The libraries of the browser build, compiled for WebAssembly by scripts/web/build-libraries into
# the folder TARVELO_WEB_LIBRARIES names. Each archive is linked by its full path: emscripten takes
# a -lSDL2 for one of its own ports, which it would download.
set(TARVELO_WEB_LIBRARIES "" CACHE PATH "The folder of the WebAssembly libraries (scripts/web/build-libraries --print-prefix)")
if(NOT IS_DIRECTORY "${TARVELO_WEB_LIBRARIES}/lib")
  message(FATAL_ERROR "TARVELO_WEB_LIBRARIES does not name the built WebAssembly libraries; use scripts/setup --web")
endif()
find_path(NLOHMANN_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# Only the json headers of the machine: the rest of /usr/include is for the machine's own C library.
set(WEB_JSON_INCLUDE ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${WEB_JSON_INCLUDE})
file(CREATE_LINK ${NLOHMANN_JSON_HEADERS}/nlohmann ${WEB_JSON_INCLUDE}/nlohmann SYMBOLIC)

add_library(web_libraries INTERFACE)
target_include_directories(web_libraries SYSTEM INTERFACE ${TARVELO_WEB_LIBRARIES}/include
                           ${TARVELO_WEB_LIBRARIES}/include/SDL2 ${WEB_JSON_INCLUDE})
foreach(archive SDL2_image SDL2_mixer SDL2_ttf freetype SDL2 box2d sqlite3)
  set(path ${TARVELO_WEB_LIBRARIES}/lib/lib${archive}.a)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "${path} is missing; run scripts/web/build-libraries")
  endif()
  target_link_libraries(web_libraries INTERFACE ${path})
endforeach()
set(ENGINE_LIBRARIES web_libraries)

# The code catches exceptions (json, file system), which emscripten would otherwise turn into an
# abort. One thread: no SharedArrayBuffer, so the page needs no cross-origin isolation.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# This clang has only <experimental/coroutine>, and says so on every use.
add_compile_options(-Wno-deprecated-experimental-coroutine)
