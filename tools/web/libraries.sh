#!/usr/bin/env bash
# Builds the C and C++ libraries of the web build with emscripten, from Debian's source packages
# at pinned versions, into one static prefix under build/web-libs/<key>/, where the key covers
# the versions, the compiler and this recipe: a second run with the same key does nothing.
#   tools/web/libraries.sh            prints the prefix on its last line
# A library that cannot be fetched or built stops the script with its name and its log's end.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$root/tools/web"
jobs="${BRIMBLE_JOBS:-$(nproc)}"
# shellcheck source=env.sh
source "$here/env.sh"

# Debian source package = version, and the folder its source unpacks to.
sources=(
    "libsdl2=2.26.5+dfsg-1"
    "libsdl2-ttf=2.20.1+dfsg-2"
    "freetype=2.12.1+dfsg-5+deb12u4"
    "box2d=2.4.1-3"
    "sqlite3=3.40.1-2+deb12u2"
)

key_input="$(printf '%s\n' "${sources[@]}"; emcc --version | head -1; cat "$0" "$here/sdl2-checks.cmake")"
key="$(printf '%s' "$key_input" | sha256sum | cut -c1-16)"
base="$root/build/web-libs"
out="$base/$key"
prefix="$out/prefix"
if [ -f "$out/done" ]; then
    echo "$prefix"
    exit 0
fi
mkdir -p "$base/src" "$out/logs" "$out/build"
rm -rf "$prefix"
mkdir -p "$prefix"

fail() {  # name, log
    echo "web: the library $1 could not be $2; the end of $3:" >&2
    tail -n 25 "$3" >&2 || true
    exit 1
}

# Fetch: apt-get source checks the signatures; each version unpacks once into build/web-libs/src.
fetch() {  # package=version -> prints the source folder
    local spec="$1" pkg="${1%%=*}" ver="${1#*=}"
    local dir="$base/src/$pkg-$ver"
    if [ ! -f "$dir/.fetched" ]; then
        rm -rf "$dir"
        mkdir -p "$dir"
        (cd "$dir" && apt-get source --only-source "$spec") >"$out/logs/fetch-$pkg.log" 2>&1 ||
            fail "$pkg" "fetched" "$out/logs/fetch-$pkg.log"
        touch "$dir/.fetched"
    fi
    find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1
}

# Every emcmake build: static, release, into the one prefix.
cmake_build() {  # name, source dir, extra options...
    local name="$1" src="$2"
    shift 2
    local build="$out/build/$name" log="$out/logs/$name.log"
    {
        emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" &&
            cmake --build "$build" -j "$jobs" && cmake --install "$build"
    } >"$log" 2>&1 || fail "$name" "built" "$log"
}

build_sdl2() {
    # The checks cache answers SDL's hundreds of compiler probes: configure takes seconds.
    cmake_build SDL2 "$(fetch "${sources[0]}")" -C "$here/sdl2-checks.cmake" \
        -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}
build_freetype() {
    cmake_build freetype "$(fetch "${sources[2]}")" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
build_box2d() {
    cmake_build box2d "$(fetch "${sources[3]}")" -DBOX2D_BUILD_UNIT_TESTS=OFF \
        -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}
build_sqlite() {
    # The amalgamation is generated on the host, then compiled alone.
    local src log="$out/logs/sqlite3.log" build="$out/build/sqlite3"
    src="$(fetch "${sources[4]}")"
    {
        rm -rf "$build" && mkdir -p "$build" && cd "$build" &&
            "$src/configure" --disable-tcl >/dev/null && make sqlite3.c &&
            emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o &&
            emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o &&
            cp sqlite3.h sqlite3ext.h "$prefix/include/"
    } >"$log" 2>&1 || fail sqlite3 "built" "$log"
}
build_ttf() {
    cmake_build SDL2_ttf "$(fetch "${sources[1]}")" -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
}

main() {
    mkdir -p "$prefix/lib" "$prefix/include"
    # nlohmann-json is headers only: the host's copy serves, with a package file of our own.
    cp -r /usr/include/nlohmann "$prefix/include/"
    mkdir -p "$prefix/share/cmake/nlohmann_json"
    cat >"$prefix/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" <<'CONFIG'
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR}/../../../include")
set(nlohmann_json_VERSION 3.11.2)
CONFIG
    printf 'set(PACKAGE_VERSION 3.11.2)\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\n' \
        >"$prefix/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake"

    # The fetches run one at a time (apt's lock); the builds side by side.
    for s in "${sources[@]}"; do fetch "$s" >/dev/null; done
    pids=()
    build_sdl2 & pids+=($!)
    build_freetype & pids+=($!)
    build_box2d & pids+=($!)
    build_sqlite & pids+=($!)
    for p in "${pids[@]}"; do wait "$p" || exit 1; done
    build_ttf
    touch "$out/done"
    echo "$prefix"
}

# All of it read before it runs: editing this file while it builds cannot break the build.
main "$@"
