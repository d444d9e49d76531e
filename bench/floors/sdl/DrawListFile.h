#pragma once

// What a frame of the game drew and which textures it held, as text files the minimal SDL2
// program reads to draw the same or hold the same. One item per line:
//   copy TEXW TEXH FORMAT BLEND SCALE ALPHA R G B FLIP X Y W H [PIXELS]   a texture drawn
//        (float rect); PIXELS: which block of the pixels file holds its content, if one does
//   fill ALPHA X Y W H BLEND                                      a filled rectangle
//   clear                                                         the whole output cleared
//   geom VERTICES                                                 a triangle list
//   tex W H FORMAT                                                a live texture
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace brimble::bench::floors {

struct DrawItem {
    enum class Kind { Copy, Fill, Geometry, Texture, Clear } kind = Kind::Copy;
    int texW = 0, texH = 0;
    std::uint32_t format = 0;
    int blend = 0, scale = 0;
    int alpha = 255, r = 255, g = 255, b = 255;
    int flip = 0;
    float x = 0, y = 0, w = 0, h = 0;
    int vertices = 0;
    int pixels = -1;  // block of the pixels file with the texture's content; -1: none
};

inline void WriteDrawList(const std::string& file, const std::vector<DrawItem>& items) {
    std::ofstream out(file);
    for (const DrawItem& d : items) {
        switch (d.kind) {
            case DrawItem::Kind::Copy:
                out << "copy " << d.texW << ' ' << d.texH << ' ' << d.format << ' ' << d.blend
                    << ' ' << d.scale << ' ' << d.alpha << ' ' << d.r << ' ' << d.g << ' ' << d.b
                    << ' ' << d.flip << ' ' << d.x << ' ' << d.y << ' ' << d.w << ' ' << d.h;
                if (d.pixels >= 0) out << ' ' << d.pixels;
                out << '\n';
                break;
            case DrawItem::Kind::Fill:
                out << "fill " << d.alpha << ' ' << d.x << ' ' << d.y << ' ' << d.w << ' ' << d.h
                    << ' ' << d.blend << '\n';
                break;
            case DrawItem::Kind::Clear:
                out << "clear\n";
                break;
            case DrawItem::Kind::Geometry:
                out << "geom " << d.vertices << '\n';
                break;
            case DrawItem::Kind::Texture:
                out << "tex " << d.texW << ' ' << d.texH << ' ' << d.format << '\n';
                break;
        }
    }
}

inline std::vector<DrawItem> ReadDrawList(const std::string& file) {
    std::vector<DrawItem> items;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        DrawItem d;
        if (kind == "copy") {
            d.kind = DrawItem::Kind::Copy;
            words >> d.texW >> d.texH >> d.format >> d.blend >> d.scale >> d.alpha >> d.r >> d.g >>
                d.b >> d.flip >> d.x >> d.y >> d.w >> d.h;
            if (words && !(words >> d.pixels)) {
                d.pixels = -1;
                words.clear();
            }
        } else if (kind == "fill") {
            d.kind = DrawItem::Kind::Fill;
            words >> d.alpha >> d.x >> d.y >> d.w >> d.h >> d.blend;
        } else if (kind == "clear") {
            d.kind = DrawItem::Kind::Clear;
        } else if (kind == "geom") {
            d.kind = DrawItem::Kind::Geometry;
            words >> d.vertices;
        } else if (kind == "tex") {
            d.kind = DrawItem::Kind::Texture;
            words >> d.texW >> d.texH >> d.format;
        } else {
            continue;
        }
        if (words) items.push_back(d);
    }
    return items;
}

/// The pixels file: the blocks the copy items name, in the order they are first named, each
/// TEXW x TEXH pixels of 4 bytes in the texture's format. Returns one block per index (empty
/// when the file is short).
inline std::vector<std::vector<std::uint32_t>> ReadPixels(const std::string& file,
                                                          const std::vector<DrawItem>& items) {
    std::vector<std::vector<std::uint32_t>> blocks;
    std::ifstream in(file, std::ios::binary);
    for (const DrawItem& d : items) {
        if (d.kind != DrawItem::Kind::Copy || d.pixels != int(blocks.size())) continue;
        std::vector<std::uint32_t> block(std::size_t(d.texW) * std::size_t(d.texH));
        if (!in.read(reinterpret_cast<char*>(block.data()), std::streamsize(block.size() * 4)))
            block.clear();
        blocks.push_back(std::move(block));
    }
    return blocks;
}

}  // namespace brimble::bench::floors
