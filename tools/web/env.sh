# shellcheck shell=bash
# Sourced by the web build's scripts: emscripten with a private writable cache, and the node
# modules Debian's emscripten needs where Debian puts them.
web_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
if [ -z "${EM_CACHE:-}" ]; then
    em_version="$(emcc --version | head -1 | sha256sum | cut -c1-12)"
    export EM_CACHE="$web_root/build/web-libs/em-cache-$em_version"
    if [ ! -f "$EM_CACHE/.copied" ]; then
        rm -rf "$EM_CACHE"
        mkdir -p "$(dirname "$EM_CACHE")"
        cp -a /usr/share/emscripten/cache "$EM_CACHE"
        touch "$EM_CACHE/.copied"
    fi
fi
