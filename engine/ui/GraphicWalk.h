#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace Engine::Ui {

// Calls visit for every active, enabled graphic below root in drawing order: an object's
// graphics before its children's, children in sibling order. Inactive subtrees are skipped.
template <class F>
void ForEachGraphicInDrawOrder(Core::SceneObject& root, F&& visit) {
    if (!root.activeSelf()) return;
    for (const auto& c : root.components())
        if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->enabled() && !graphic->isDestroyed())
            visit(*graphic);
    for (int i = 0; i < root.transform().childCount(); ++i)
        ForEachGraphicInDrawOrder(root.transform().GetChild(i)->sceneObject(), visit);
}

}  // namespace Engine::Ui
