// brimble-icons SVG DIR NAME SIZE...: draws the SVG at each SIZE x SIZE pixels into
// DIR/<SIZE>x<SIZE>/apps/NAME.png, the icon theme's layout. The build makes the desktop icons
// with it, drawn by the same code that draws the game's pictures.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "backends/desktop/SvgLibrary.h"
#include "backends/desktop/SvgPicture.h"

int main(int argc, char** argv) {
    using brimble::engine::desktop::SvgLibrary;
    using brimble::engine::desktop::SvgPicture;
    namespace fs = std::filesystem;
    if (argc < 5) {
        std::fputs("usage: brimble-icons SVG DIR NAME SIZE...\n", stderr);
        return 2;
    }
    std::string error;
    const auto picture = SvgPicture::Open(argv[1], error);
    if (!picture) {
        std::fprintf(stderr, "brimble-icons: cannot open %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const SvgLibrary::Cairo* cairo = SvgLibrary::LoadCairo();
    if (!cairo) {
        std::fprintf(stderr, "brimble-icons: %s\n", SvgLibrary::Failure().c_str());
        return 1;
    }
    std::vector<std::uint32_t> pixels;
    for (int i = 4; i < argc; ++i) {
        const std::string_view text = argv[i];
        int size = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (ec != std::errc() || end != text.data() + text.size() || size < 1 || size > 4096) {
            std::fprintf(stderr, "brimble-icons: '%s' is not a size in pixels\n", argv[i]);
            return 2;
        }
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const fs::path dir = fs::path(argv[2]) / square / "apps";
        std::error_code made;
        fs::create_directories(dir, made);
        const fs::path file = dir / (std::string(argv[3]) + ".png");
        picture->Paint(size, size, SDL_Rect{0, 0, size, size}, false, pixels);
        // Paint leaves cairo's own premultiplied ARGB32 rows, which cairo writes as they are.
        cairo_surface_t* surface =
            cairo->imageSurfaceCreateForData(reinterpret_cast<unsigned char*>(pixels.data()),
                                             CAIRO_FORMAT_ARGB32, size, size, size * 4);
        const cairo_status_t status = cairo->surfaceWriteToPng(surface, file.c_str());
        cairo->surfaceDestroy(surface);
        if (status != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "brimble-icons: cannot write %s: %s\n", file.c_str(),
                         cairo->statusToString(status));
            return 1;
        }
    }
    return 0;
}
