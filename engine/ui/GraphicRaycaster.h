#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace Engine::Ui {

// Makes its canvas touchable: finds the graphics of the canvas under a screen point, topmost
// first. A graphic is found when it is active and enabled, a raycast target, its rectangle is
// not empty and holds the point, and no canvas group above it lets raycasts through. A canvas
// without a raycaster takes no touches. Subclasses filter what the search found.
class GraphicRaycaster : public Core::Behaviour {
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster&) = default;

    // Appends the hits of this canvas, topmost first.
    virtual void Raycast(const Core::Vector2& screenPoint, std::vector<RaycastResult>& results);

    [[nodiscard]] std::shared_ptr<Core::Component> Clone() const override {
        return std::make_shared<GraphicRaycaster>(*this);
    }
};

}  // namespace Engine::Ui
