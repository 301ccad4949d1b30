# The browser build's settings, included by the top-level CMakeLists.txt under emscripten. scripts/build-web.sh
# configures it with the prefix of the libraries it built (CMAKE_PREFIX_PATH) and the subset fonts
# (SOLVENNE_WEB_FONTS, a folder that mirrors the fonts' system paths).

# Exceptions in the browser come through JavaScript; without this a throw aborts the program.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its libc++ keeps coroutines under std::experimental, which its clang accepts with a warning about a later
# version.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The static libraries of the prefix, under the names the desktop's Debian packages give them. Their exported
# configs do not carry the libraries beneath them to the final link, so those are added here.
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
find_package(harfbuzz CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
foreach(library IN ITEMS SDL2_ttf SDL2_image)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} INTERFACE IMPORTED)
    set_target_properties(${library}::${library} PROPERTIES INTERFACE_LINK_LIBRARIES ${library}::${library}-static)
  endif()
endforeach()
set_property(TARGET SDL2_ttf::SDL2_ttf APPEND PROPERTY INTERFACE_LINK_LIBRARIES
             harfbuzz::harfbuzz Freetype::Freetype PNG::PNG ZLIB::ZLIB)
set_property(TARGET SDL2_image::SDL2_image APPEND PROPERTY INTERFACE_LINK_LIBRARIES PNG::PNG ZLIB::ZLIB)

# The page's program: solvenne.js beside solvenne.wasm and solvenne.data (the assets at /assets, where the game
# looks beside the program, and the fonts at their system paths). The page (web/index.html) is our own.
function(solvenne_web_program target)
  set(web "${PROJECT_SOURCE_DIR}/web")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web
    -sFETCH=1
    -lidbfs.js
    -sFORCE_FILESYSTEM=1
    # SDL's audio calls two JavaScript helpers that this emscripten includes only on request; their names begin
    # with "$", so they come from a file rather than through make and the shell.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.json"
    "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free','_SDL_IsTextInputActive','_SolvenneTypeText','_SolvenneTypeKey','_SolvenneLocateText','_SolvenneLocateObject']"
    "-sEXPORTED_RUNTIME_METHODS=['lengthBytesUTF8','stringToUTF8','UTF8ToString','FS']"
    # SHELL: keeps each flag with its value, which CMake would otherwise take for repeats and drop.
    "SHELL:--pre-js ${web}/storage.js"
    "SHELL:--preload-file ${SOLVENNE_ASSET_DIR}@/assets"
    "SHELL:--preload-file ${SOLVENNE_WEB_FONTS}/usr@/usr")
  # The preloaded files are no input of the link by themselves: a changed asset must relink.
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS "${SOLVENNE_ASSET_DIR}/*" "${SOLVENNE_WEB_FONTS}/*")
  list(APPEND inputs "${web}/storage.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${inputs})
endfunction()
