/*
 * Keeps the list of enabled renderers and turns it into a sorted drawing list. Each listed
 * renderer holds its world, its slot in the list and its layer index, which Add, Remove and
 * SetSortingLayers keep in step with the list. CollectVisible reads them and leaves the list's own
 * order alone.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <cassert>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace brimble::engine {

const SpriteRenderer& RenderItem::Sprite() const {
    assert(kind == RenderKind::Sprite);
    return static_cast<const SpriteRenderer&>(*renderer);
}

const LineRenderer& RenderItem::Line() const {
    assert(kind == RenderKind::Line);
    return static_cast<const LineRenderer&>(*renderer);
}

const WorldText& RenderItem::Text() const {
    assert(kind == RenderKind::Text);
    return static_cast<const WorldText&>(*renderer);
}

void RenderWorld::Add(Renderer& renderer) {
    if (renderer._world) return;
    renderer._world = this;
    // Looked up on every listing, since the layers may have changed while the renderer was
    // unlisted.
    renderer._layerIndex = _layers.IndexOf(renderer._layerName);
    renderer._slot = int(_renderers.size());
    _renderers.push_back(&renderer);
}

void RenderWorld::SetSortingLayers(SortingLayers layers) {
    _layers = std::move(layers);
    for (Renderer* r : _renderers) r->_layerIndex = _layers.IndexOf(r->_layerName);
}

void RenderWorld::Remove(Renderer& renderer) {
    if (renderer._world != this) return;
    // Swap with the last: the list's order does not matter, drawing sorts it.
    const auto slot = std::size_t(renderer._slot);
    assert(slot < _renderers.size() && _renderers[slot] == &renderer);
    _renderers[slot] = _renderers.back();
    // Removing A from [A, B, C] gives [C, B], with C's slot now 0. When the last one is removed
    // this writes to the renderer itself, so its slot is reset to -1 only afterwards.
    _renderers[slot]->_slot = int(slot);
    _renderers.pop_back();
    renderer._world = nullptr;
    renderer._slot = -1;
}

void RenderWorld::CollectVisible(std::vector<RenderItem>& out) const {
    out.clear();
    for (const Renderer* r : _renderers)
        out.push_back(
            {r, r->Kind(), r->SortingLayerIndex(), r->SortingOrder(), r->DrawnPosition()});
    std::sort(out.begin(), out.end(), [](const RenderItem& a, const RenderItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // Sequence numbers are unique, so no two renderers tie and the unstable sort still gives
        // one fixed order.
        return a.renderer->Sequence() < b.renderer->Sequence();
    });
}

}  // namespace brimble::engine
