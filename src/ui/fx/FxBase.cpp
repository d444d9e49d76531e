/*
 * Removes a finished effect by destroying the parent object, and so this component too; nothing
 * may follow that call.
 */
#include "ui/fx/FxBase.h"

#include <cassert>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace brimble::ui {

void FxBase::OnCompleted() {
    platform::Transform* instance = GetTransform().Parent();
    assert(instance != nullptr && "FxBase sits on a child of the effect's root");
    GetEngine().Destroy(instance->Object());
}

}  // namespace brimble::ui
