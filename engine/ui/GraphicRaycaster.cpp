/*
 * Walks the canvas's object tree in drawing order, keeps the raycast targets under the point, and
 * appends them in reverse so that what is drawn last is found first.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicWalk.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::Ui {

void GraphicRaycaster::Raycast(const Core::Vector2& screenPoint, std::vector<RaycastResult>& results) {
    if (!isActiveAndEnabled()) return;
    Core::SceneObject& root = sceneObject();
    auto* canvas = root.GetComponent<Canvas>();
    // Collected apart from results, so that the reversal leaves entries already there in their
    // order: A, B, C drawn gives C, B, A appended.
    std::vector<RaycastResult> hits;
    ForEachGraphicInDrawOrder(root, [&](Graphic& graphic) {
        if (!graphic.raycastTarget()) return;
        Core::SceneObject& object = graphic.sceneObject();
        if (!graphic.rectTransform().ContainsScreenPoint(screenPoint)) return;
        if (!CanvasGroup::BlocksRaycastsAt(object)) return;
        hits.push_back(RaycastResult{object, graphic, canvas});
    });
    results.insert(results.end(), hits.rbegin(), hits.rend());
}

}  // namespace Engine::Ui
