# The web build (emscripten only; scripts/web configures it against the libraries that
# tools/web/libraries.sh built): brimble-sim as a Node program on the host's files, and the
# game as a page (src/backends/web).

# The simulator under Node reads and writes the host's folders as the native one does.
target_link_options(brimble-sim PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=1)

add_subdirectory(${CMAKE_SOURCE_DIR}/src/backends/web ${CMAKE_BINARY_DIR}/backends-web)

# The floor of the page's figures: the minimal SDL2 page (bench/floors/web), linked as the game's
# page is, into floor/ of the build folder (scripts/web --bench serves it like the game).
find_package(SDL2 REQUIRED CONFIG)
add_executable(brimble-web-floor ${CMAKE_SOURCE_DIR}/bench/floors/web/MinimalSdlPage.cpp)
set_target_properties(brimble-web-floor PROPERTIES OUTPUT_NAME brimble
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/floor)
target_link_libraries(brimble-web-floor PRIVATE SDL2::SDL2-static)
target_link_options(brimble-web-floor PRIVATE -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sEXPORTED_RUNTIME_METHODS=FS,ccall,addRunDependency,removeRunDependency
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/tools/web/page/library.js")

# The page is downloaded before it plays: its link optimises for size too (scripts/web compiles
# with -Os -flto).
target_link_options(brimble-web PRIVATE -Os)
