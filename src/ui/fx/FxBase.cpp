/*
 * Removes a finished effect by destroying its parent object, which takes this component along with
 * it.
 */
#include "ui/fx/FxBase.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace brimble::ui {

void FxBase::OnCompleted() {
    engine::Transform* instance = GetTransform().Parent();
    assert(instance != nullptr && "FxBase sits on a child of the effect's root");
    GetEngine().Destroy(instance->Object());
}

}  // namespace brimble::ui
