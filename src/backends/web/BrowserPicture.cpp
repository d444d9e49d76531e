/*
 * Wraps an image held by the page's script behind an integer handle: Open obtains it, Paint draws
 * through it and the destructor gives it back.
 */
#include "backends/web/BrowserPicture.h"

#include <cstdint>

// The page's side, in tools/web/page/library.js.
extern "C" {
int brimble_svg_open(const char* path, float* size);
int brimble_svg_paint(int handle, int width, int height, int ax, int ay, int aw, int ah,
                      int mirrored, std::uint32_t* pixels);
void brimble_svg_close(int handle);
}

namespace brimble::engine::web {

std::unique_ptr<BrowserPicture> BrowserPicture::Open(const std::filesystem::path& file,
                                                     std::string& error) {
    float size[2] = {0.0f, 0.0f};
    const int handle = brimble_svg_open(file.c_str(), size);
    // Handle 0 means failure and never reaches an object, so the destructor only closes handles
    // that were opened.
    if (handle == 0) {
        error = "unreadable, or no size or view box";
        return nullptr;
    }
    return std::unique_ptr<BrowserPicture>(new BrowserPicture(handle, Vec2{size[0], size[1]}));
}

BrowserPicture::~BrowserPicture() {
    brimble_svg_close(_handle);
}

bool BrowserPicture::Paint(int width, int height, const SDL_Rect& area, bool mirrored,
                           std::vector<std::uint32_t>& pixels) const {
    // Only the area's pixels are asked for, not the whole width by height. The buffer grows but
    // never shrinks, so a reused one may keep old values past this count.
    const std::size_t count = std::size_t(area.w) * std::size_t(area.h);
    if (pixels.size() < count) pixels.resize(count);
    return brimble_svg_paint(_handle, width, height, area.x, area.y, area.w, area.h,
                             mirrored ? 1 : 0, pixels.data()) != 0;
}

}  // namespace brimble::engine::web
