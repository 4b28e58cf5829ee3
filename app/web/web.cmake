# The browser build (emcmake cmake): the same engine, game and game view compiled to WebAssembly,
# with the page's own front end in app/web/browser/ instead of SDL. tools/web.sh drives it.
# Inputs: SNIPER_SQLITE_DIR (a folder with SQLite's amalgamation sqlite3.c/sqlite3.h) and
# SNIPER_WEB_FONT (the subset font made by app/web/font_subset.py).
set(SNIPER_SQLITE_DIR "" CACHE PATH "Folder with sqlite3.c and sqlite3.h (the amalgamation)")
set(SNIPER_WEB_FONT "" CACHE FILEPATH "The font file the page draws its texts with")
if(NOT EXISTS "${SNIPER_SQLITE_DIR}/sqlite3.c")
  message(FATAL_ERROR "web build: SNIPER_SQLITE_DIR=${SNIPER_SQLITE_DIR} holds no sqlite3.c")
endif()
if(NOT EXISTS "${SNIPER_WEB_FONT}")
  message(FATAL_ERROR "web build: SNIPER_WEB_FONT=${SNIPER_WEB_FONT} is not a file")
endif()

# Header-only libraries come from the system's include folder, one folder each, so that nothing
# else of the host's headers reaches the WebAssembly compiler.
set(WEB_HOST_INCLUDE ${CMAKE_BINARY_DIR}/host-include)
foreach(dir nlohmann stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "web build: /usr/include/${dir} is missing (tools/deps.sh installs it)")
  endif()
  file(MAKE_DIRECTORY ${WEB_HOST_INCLUDE})
  file(CREATE_LINK /usr/include/${dir} ${WEB_HOST_INCLUDE}/${dir} SYMBOLIC)
endforeach()

# WAL without shared memory: the page is the store's only user, so it holds the lock throughout.
add_library(web_sqlite STATIC ${SNIPER_SQLITE_DIR}/sqlite3.c)
target_include_directories(web_sqlite SYSTEM PUBLIC ${SNIPER_SQLITE_DIR})
target_compile_definitions(web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
                                              SQLITE_DEFAULT_LOCKING_MODE=1 SQLITE_OMIT_DEPRECATED)
target_compile_options(web_sqlite PRIVATE -O2 -w)

# EM_ASM's JavaScript names its arguments $0, $1; Debian's emscripten has only the experimental
# coroutine header (engine/core/Coro.h), which clang 14 calls deprecated; clang also reports private
# fields that only some builds use.
add_compile_options(-Wall -Wextra -Wpedantic -fexceptions -Wno-dollar-in-identifier-extension
                    -Wno-deprecated-experimental-coroutine -Wno-unused-private-field)
add_link_options(-fexceptions -mtail-call)
# The timed sequences' coroutines hand over to each other by tail calls (browsers since 2023).
add_compile_options(-mtail-call)

file(GLOB_RECURSE WEB_ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/*.cpp)
file(GLOB_RECURSE WEB_GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp)
# The app's shared parts: making the game, starting a mission, the class registry and what they
# use; not the command line (it opens the SDL window) or the desktop-only front-end files.
file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
list(FILTER WEB_APP_SOURCES EXCLUDE REGEX "/app/(main|Cli)\\.cpp$")
file(GLOB WEB_VIEW_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/window/*.cpp)
list(FILTER WEB_VIEW_SOURCES EXCLUDE REGEX "/app/window/(WindowFrontEnd|SdlInputMapper|FontLocator|PngWriter)\\.cpp$")
file(GLOB WEB_PAGE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp ${CMAKE_SOURCE_DIR}/app/web/browser/*.cpp)

add_executable(sniper_web ${WEB_ENGINE_SOURCES} ${WEB_GAME_SOURCES} ${WEB_APP_SOURCES} ${WEB_VIEW_SOURCES}
                          ${WEB_PAGE_SOURCES})
set_target_properties(sniper_web PROPERTIES OUTPUT_NAME index SUFFIX ".html")
target_include_directories(sniper_web PRIVATE ${CMAKE_SOURCE_DIR})
target_include_directories(sniper_web SYSTEM PRIVATE ${WEB_HOST_INCLUDE})
target_compile_definitions(sniper_web PRIVATE SNIPER_VERSION="${PROJECT_VERSION}" SNIPER_SOURCE_ASSETS="/assets")
target_link_libraries(sniper_web PRIVATE web_sqlite)
if(SNIPER_WERROR)
  target_compile_options(sniper_web PRIVATE -Werror)
endif()

# The assets and the font go into one package the page fetches beside the code (index.data).
set(WEB_LINK_FLAGS
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sTOTAL_STACK=1048576 -sFORCE_FILESYSTEM=1 -sMINIFY_HTML=0 -lidbfs.js -lopenal
    "-sEXPORTED_FUNCTIONS=_main,_sniper_probe" "-sEXPORTED_RUNTIME_METHODS=ccall,FS"
    "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/app/web/shell.html"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${SNIPER_WEB_FONT}@/font/game-font.ttf")
target_link_options(sniper_web PRIVATE ${WEB_LINK_FLAGS})
set_property(TARGET sniper_web APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/shell.html ${SNIPER_WEB_FONT})
