/*
 * Hands the caller's pixels to cairo, loaded on demand, to be written as a PNG, and turns a
 * missing library or a failed write into a logged warning and a false result.
 */
#include "backends/desktop/PngScreenshot.h"

#include <string>

#include "backends/desktop/SvgLibrary.h"
#include "engine/core/Log.h"

namespace brimble::engine::desktop {

bool PngScreenshot::Write(std::vector<std::uint32_t>& pixels, int width, int height,
                          const std::filesystem::path& file) const {
    const SvgLibrary::Cairo* cairo = SvgLibrary::LoadCairo();
    if (!cairo) {
        Log::Warning("screenshot: cannot write " + file.string() + ": " + SvgLibrary::Failure());
        return false;
    }
    // The window is opaque: RGB24 ignores the alpha byte that some renderers leave undefined.
    cairo_surface_t* surface =
        cairo->imageSurfaceCreateForData(reinterpret_cast<unsigned char*>(pixels.data()),
                                         CAIRO_FORMAT_RGB24, width, height, width * 4);
    const cairo_status_t status = cairo->surfaceWriteToPng(surface, file.c_str());
    // The surface draws on the memory of `pixels` without owning a copy, so it is released before
    // returning; `status` is a plain value and stays usable afterwards.
    cairo->surfaceDestroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::Warning("screenshot: cannot write " + file.string() + ": " +
                     cairo->statusToString(status));
        return false;
    }
    return true;
}

}  // namespace brimble::engine::desktop
