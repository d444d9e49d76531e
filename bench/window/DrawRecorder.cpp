/*
 * Defines SDL's texture and drawing functions under their own names, so calls from the window's
 * code land here, leave a note in one shared State and go on to the real SDL function, which Real
 * looks up. Creating and destroying textures keeps the live set, its byte count and its peak up to
 * date from the first call. Draw calls add to the frame's list once BeginFrame has run, and
 * uploads are copied once KeepPixels has. FrameWithPixels then joins the two, writing the content
 * held at the moment it is called.
 */
#include "window/DrawRecorder.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>
#include <fstream>
#include <string>
#include <unordered_map>

namespace brimble::bench {

namespace {

struct Texture {
    int w = 0, h = 0;
    std::uint32_t format = 0;
    // Counts four bytes a pixel whatever the format. Both sides are widened before multiplying so
    // that a large size cannot overflow int: 960 x 540 gives 2,073,600.
    std::uint64_t Bytes() const { return std::uint64_t(w) * std::uint64_t(h) * 4; }
};

// Nothing here takes a lock, so the SDL calls and the DrawRecorder reads have to stay on one
// thread.
struct State {
    bool recording = false;
    bool keepPixels = false;
    std::vector<floors::DrawItem> frame;
    std::vector<SDL_Texture*> frameTextures;  // beside `frame`: what each item drew, or null
    // Each texture's content as uploaded, in its own format, while pixels are kept.
    std::unordered_map<SDL_Texture*, std::vector<Uint32>> pixels;
    // Holds size and format by handle, so SDL_DestroyTexture can subtract the same bytes that
    // Track added.
    std::unordered_map<SDL_Texture*, Texture> live;
    std::uint64_t liveBytes = 0;
    std::uint64_t made = 0, uploaded = 0;  // textures made and pixels uploaded, ever
    std::uint64_t peakBytes = 0;
    std::vector<floors::DrawItem> atPeak;
};

State& S() {
    static State state;
    return state;
}

template <class Fn>
Fn Real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

// A failed creation arrives as null and counts for nothing.
void Track(SDL_Texture* texture) {
    if (!texture) return;
    Texture t;
    int access = 0;
    SDL_QueryTexture(texture, &t.format, &access, &t.w, &t.h);
    State& s = S();
    ++s.made;
    s.live[texture] = t;
    s.liveBytes += t.Bytes();
    // The list is rebuilt just on a new high. With a peak of 8 MB and 6 MB alive, a 1 MB texture
    // changes nothing, while a further 2 MB one makes 9 MB and lists every live texture again, in
    // no particular order.
    if (s.liveBytes <= s.peakBytes) return;
    s.peakBytes = s.liveBytes;
    s.atPeak.clear();
    for (const auto& [_, live] : s.live) {
        floors::DrawItem d;
        d.kind = floors::DrawItem::Kind::Texture;
        d.texW = live.w;
        d.texH = live.h;
        d.format = live.format;
        s.atPeak.push_back(d);
    }
}

// Blend, scale and the modulations belong to the texture and may change between two draws of it,
// so they are read at each draw, before the call goes on to SDL.
void RecordCopy(SDL_Texture* texture, const SDL_FRect* dst, int flip) {
    State& s = S();
    if (!s.recording || !texture) return;
    floors::DrawItem d;
    int access = 0;
    SDL_QueryTexture(texture, &d.format, &access, &d.texW, &d.texH);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blend);
    d.blend = int(blend);
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &scale);
    d.scale = int(scale);
    Uint8 alpha = 255, r = 255, g = 255, b = 255;
    SDL_GetTextureAlphaMod(texture, &alpha);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    d.alpha = alpha;
    d.r = r;
    d.g = g;
    d.b = b;
    d.flip = flip;
    if (dst) {
        d.x = dst->x;
        d.y = dst->y;
        d.w = dst->w;
        d.h = dst->h;
    }
    s.frame.push_back(d);
    s.frameTextures.push_back(texture);
}

void KeepUpload(SDL_Texture* texture, const SDL_Rect* rect, const void* from, int pitch) {
    State& s = S();
    if (!s.keepPixels || !texture || !from) return;
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    SDL_QueryTexture(texture, &format, &access, &w, &h);
    // The kept buffer has one Uint32 a pixel, so other formats, planar ones included, are left
    // without content.
    if (SDL_BYTESPERPIXEL(format) != 4) return;
    const SDL_Rect all{0, 0, w, h};
    SDL_Rect part = rect ? *rect : all;
    if (!SDL_IntersectRect(&part, &all, &part)) return;
    std::vector<Uint32>& kept = s.pixels[texture];
    // The first upload makes a zero-filled buffer of the whole texture; later partial uploads
    // write over their own part and leave the rest.
    kept.resize(std::size_t(w) * std::size_t(h));
    const auto* bytes = static_cast<const unsigned char*>(from);
    // Rows are copied one by one because the source pitch may differ from the texture's width. In
    // a texture 100 wide, a part at x 10, y 2 starts at index 210, and its next row at 310.
    for (int y = 0; y < part.h; ++y)
        std::memcpy(&kept[std::size_t(part.y + y) * std::size_t(w) + std::size_t(part.x)],
                    bytes + std::ptrdiff_t(y) * pitch, std::size_t(part.w) * 4);
}

}  // namespace

// Recording stays on afterwards, so the list grows over later frames until the next call empties
// it.
void DrawRecorder::BeginFrame() {
    S().recording = true;
    S().frame.clear();
    S().frameTextures.clear();
}
void DrawRecorder::KeepPixels() {
    S().keepPixels = true;
}
// Call this before the drawn textures are destroyed, as SDL_DestroyTexture drops their content.
std::vector<floors::DrawItem> DrawRecorder::FrameWithPixels(const std::string& file) {
    State& s = S();
    std::vector<floors::DrawItem> items = s.frame;
    std::unordered_map<SDL_Texture*, int> blocks;
    std::ofstream out(file, std::ios::binary);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto kept = s.pixels.find(s.frameTextures[i]);
        if (kept == s.pixels.end()) continue;
        // Blocks are numbered in order of first appearance and written once: draws of A, B, A get
        // 0, 1, 0 and the file holds two blocks.
        const auto [at, added] = blocks.emplace(kept->first, int(blocks.size()));
        if (added)
            out.write(reinterpret_cast<const char*>(kept->second.data()),
                      std::streamsize(kept->second.size() * 4));
        items[i].pixels = at->second;
    }
    return items;
}
// Refers to the live list, so copy it to keep it past the next BeginFrame.
const std::vector<floors::DrawItem>& DrawRecorder::Frame() {
    return S().frame;
}
// Never falls when textures are destroyed; subtract two readings to get one frame's share.
std::uint64_t DrawRecorder::TexturesMade() {
    return S().made;
}
std::uint64_t DrawRecorder::PixelsUploaded() {
    return S().uploaded;
}
std::uint64_t DrawRecorder::LiveTextureBytes() {
    return S().liveBytes;
}
std::uint64_t DrawRecorder::PeakTextureBytes() {
    return S().peakBytes;
}
const std::vector<floors::DrawItem>& DrawRecorder::TexturesAtPeak() {
    return S().atPeak;
}

}  // namespace brimble::bench

// The stand-ins: the window's code in this program calls these, which record and pass on.
using brimble::bench::KeepUpload;
using brimble::bench::Real;
using brimble::bench::RecordCopy;
using brimble::bench::S;
using brimble::bench::Track;

extern "C" {

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    static auto real =
        Real<SDL_Texture* (*)(SDL_Renderer*, Uint32, int, int, int)>("SDL_CreateTexture");
    SDL_Texture* t = real(renderer, format, access, w, h);
    Track(t);
    return t;
}

SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    static auto real =
        Real<SDL_Texture* (*)(SDL_Renderer*, SDL_Surface*)>("SDL_CreateTextureFromSurface");
    SDL_Texture* t = real(renderer, surface);
    Track(t);
    Uint32 format = 0;
    if (t && S().keepPixels && SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr) == 0) {
        // SDL may pick a texture format other than the surface's, so the pixels are converted to
        // match what the texture holds. If that fails the texture is still returned, just without
        // kept content.
        if (SDL_Surface* same = SDL_ConvertSurfaceFormat(surface, format, 0)) {
            SDL_LockSurface(same);
            KeepUpload(t, nullptr, same->pixels, same->pitch);
            SDL_UnlockSurface(same);
            SDL_FreeSurface(same);
        }
    }
    return t;
}

int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    static auto real =
        Real<int (*)(SDL_Texture*, const SDL_Rect*, const void*, int)>("SDL_UpdateTexture");
    KeepUpload(texture, rect, pixels, pitch);
    int w = 0, h = 0;
    if (rect) {
        w = rect->w;
        h = rect->h;
    } else {
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    }
    // Counts pixels, not bytes: a 64 x 32 rectangle adds 2048.
    S().uploaded += std::uint64_t(w) * std::uint64_t(h);
    return real(texture, rect, pixels, pitch);
}

void SDL_DestroyTexture(SDL_Texture* texture) {
    static auto real = Real<void (*)(SDL_Texture*)>("SDL_DestroyTexture");
    // Forgotten before SDL frees it, since a later texture may get the same address and would
    // inherit the old content.
    auto& s = S();
    if (auto it = s.live.find(texture); it != s.live.end()) {
        s.liveBytes -= it->second.Bytes();
        s.live.erase(it);
    }
    s.pixels.erase(texture);
    real(texture);
}

int SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src,
                    const SDL_FRect* dst) {
    static auto real =
        Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*)>(
            "SDL_RenderCopyF");
    // Flip 0 sends the minimal program down its plain SDL_RenderCopyF branch.
    RecordCopy(texture, dst, 0);
    return real(renderer, texture, src, dst);
}

int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src,
                      const SDL_FRect* dst, double angle, const SDL_FPoint* center,
                      SDL_RendererFlip flip) {
    static auto real =
        Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double,
                     const SDL_FPoint*, SDL_RendererFlip)>("SDL_RenderCopyExF");
    RecordCopy(texture, dst, int(flip));
    return real(renderer, texture, src, dst, angle, center, flip);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
    static auto real = Real<int (*)(SDL_Renderer*)>("SDL_RenderClear");
    if (S().recording) {
        brimble::bench::floors::DrawItem d;
        d.kind = brimble::bench::floors::DrawItem::Kind::Clear;
        S().frame.push_back(d);
    }
    return real(renderer);
}

int SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
    static auto real = Real<int (*)(SDL_Renderer*, const SDL_FRect*)>("SDL_RenderFillRectF");
    if (S().recording && rect) {
        brimble::bench::floors::DrawItem d;
        d.kind = brimble::bench::floors::DrawItem::Kind::Fill;
        Uint8 r = 0, g = 0, b = 0, a = 255;
        // Of the colour only alpha is kept, as the minimal program fills with a fixed grey.
        SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
        d.alpha = a;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(renderer, &blend);
        d.blend = int(blend);
        d.x = rect->x;
        d.y = rect->y;
        d.w = rect->w;
        d.h = rect->h;
        S().frame.push_back(d);
    }
    return real(renderer, rect);
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int count, const int* indices, int indexCount) {
    static auto real =
        Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int)>(
            "SDL_RenderGeometry");
    if (S().recording) {
        brimble::bench::floors::DrawItem d;
        d.kind = brimble::bench::floors::DrawItem::Kind::Geometry;
        // Counts corners as drawn: a quad of 4 vertices and 6 indices is recorded as 6, which the
        // minimal program draws unindexed as two triangles.
        d.vertices = indices ? indexCount : count;
        S().frame.push_back(d);
    }
    return real(renderer, texture, vertices, count, indices, indexCount);
}

}  // extern "C"
