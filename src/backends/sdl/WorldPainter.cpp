/*
 * Projects the world through the main camera and paints it with screen-space calls. Draw builds
 * one WorldView for the frame, refills the reused item list from the RenderWorld and hands each
 * item to DrawItem, which switches on its kind. Items are painted in list order, so later ones
 * cover earlier ones.
 */
#include "backends/sdl/WorldPainter.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace brimble::engine::sdl {

WorldView WorldView::Of(const Camera& camera, Vec2 output) {
    WorldView view;
    view.center = camera.GetTransform().Position().XY() + camera.DrawOffset();
    view.output = output;
    // The orthographic size is half the visible height: size 5 in a window 1000 pixels high gives
    // 100 pixels per unit. A size of zero or less gives 0, on which Draw paints nothing.
    view.pixelsPerUnit =
        camera.OrthographicSize() > 0.0f ? output.y / (2.0f * camera.OrthographicSize()) : 0.0f;
    return view;
}

void WorldPainter::Draw(Engine& engine) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    const WorldView view = WorldView::Of(*camera, _painter.OutputSize());
    if (view.pixelsPerUnit <= 0.0f) return;
    engine.GetSystem<RenderWorld>().CollectVisible(_items);
    for (const RenderItem& item : _items) DrawItem(item, view);
}

void WorldPainter::DrawItem(const RenderItem& item, const WorldView& view) {
    const Color tint = item.renderer->DrawnTint();
    switch (item.kind) {
        case RenderKind::Sprite: {
            const SpriteRenderer& sprite = item.Sprite();
            if (sprite.Picture().empty()) return;
            const float scale = sprite.MotionScale();
            // Scaling before the pivot offset is taken keeps the pivot point fixed while the
            // sprite grows or shrinks around it.
            const Vec2 size = sprite.Size() * scale;
            const Vec2 pivot = sprite.Pivot();
            // World y points up, so the top edge lies (1 - pivot.y) of the height above the
            // position. A 2 by 4 sprite at (10, 0) with pivot (0.5, 0) has its top left at (9, 4).
            const Vec2 topLeft = view.ToScreen(
                {item.position.x - pivot.x * size.x, item.position.y + (1.0f - pivot.y) * size.y});
            const PixelRect rect{topLeft.x, topLeft.y, size.x * view.pixelsPerUnit,
                                 size.y * view.pixelsPerUnit};
            // Skips only sprites wholly outside the window; one that overlaps or just touches an
            // edge is still drawn.
            if (rect.x > view.output.x || rect.y > view.output.y || rect.x + rect.width < 0.0f ||
                rect.y + rect.height < 0.0f)
                return;
            _painter.DrawPicture(sprite.Picture(), rect, tint, sprite.FlipX(), false,
                                 sprite.Flash());
            return;
        }
        case RenderKind::Text: {
            const WorldText& text = item.Text();
            const float pixels = text.WorldHeight() * view.pixelsPerUnit;
            if (pixels < 1.0f) return;
            const Vec2 at = view.ToScreen(item.position.XY());
            _painter.DrawText(text.Text(), {at.x, at.y, 0.0f, 0.0f}, pixels, text.Alignment(), tint,
                              true, true, false, text.Rim());
            return;
        }
        case RenderKind::Line: {
            const LineRenderer& line = item.Line();
            const auto points = line.Positions();
            const float half = line.Width() * view.pixelsPerUnit * 0.5f;
            if (points.size() < 2 || half <= 0.0f) return;
            for (std::size_t i = 1; i < points.size(); ++i) {
                const Vec2 a = view.ToScreen((item.position + points[i - 1]).XY());
                const Vec2 b = view.ToScreen((item.position + points[i]).XY());
                const Vec2 d = b - a;
                const float len = std::sqrt(d.x * d.x + d.y * d.y);
                // Two points at the same place have no direction, and the division by the length
                // below would be by zero.
                if (len <= 0.0f) continue;
                // Normal to the segment, half the line's width long. From (0, 0) to (10, 0) with
                // half 2 it is (0, 2), and the corners are (0, 2), (10, 2), (10, -2) and (0, -2).
                const Vec2 n{-d.y / len * half, d.x / len * half};
                const Vec2 quad[4] = {a + n, b + n, b - n, a - n};
                _painter.FillQuad(quad, tint);
            }
            return;
        }
    }
}

}  // namespace brimble::engine::sdl
