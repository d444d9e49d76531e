# The web build (emscripten only; scripts/web configures it against the libraries that
# tools/web/libraries.sh built): brimble-sim as a Node program on the host's files, and the
# game as a page (src/platform/web).

# The simulator under Node reads and writes the host's folders as the native one does.
target_link_options(brimble-sim PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=1)

add_subdirectory(${CMAKE_SOURCE_DIR}/src/platform/web ${CMAKE_BINARY_DIR}/platform-web)
