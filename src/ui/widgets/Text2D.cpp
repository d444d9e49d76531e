/*
 * Hands the layer and order to the object's renderer once, in Awake; changing the fields
 * afterwards does not reach the renderer.
 */
#include "ui/widgets/Text2D.h"

#include <cassert>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace brimble::ui {

void Text2D::Awake() {
    auto* renderer = Object().GetComponent<engine::Renderer>();
    assert(renderer != nullptr && "Text2D sits on an object with a renderer");
    renderer->SetSortingLayer(sortingLayer);
    renderer->SetSortingOrder(sortingOrder);
}

}  // namespace brimble::ui
