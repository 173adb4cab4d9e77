#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"

#include <vector>

namespace Engine::Ui {

// The root of a screen-space interface: a root object whose RectTransform covers the screen in
// canvas units (screen pixels divided by the scale factor of its CanvasScaler, 1 without one),
// with its origin at the screen's lower left corner, so that world units below it are screen
// pixels. Widgets are drawn in hierarchy order (a parent before its children, siblings in
// order), so the last sibling is on top. Canvases are drawn by ascending sorting order and hit
// from the top one down; equal orders keep the order the canvases were created in. The
// project-wide canvas survives scene loads and sorts above the scenes' canvases.
class Canvas final : public Core::Behaviour {
public:
    // The sorting orders of a scene's canvas and of the project-wide one above it.
    static constexpr int SceneSortingOrder = 0;
    static constexpr int ProjectSortingOrder = 100;

    [[nodiscard]] int sortingOrder() const noexcept { return sortingOrder_; }
    void sortingOrder(int value) noexcept { sortingOrder_ = value; }
    [[nodiscard]] float scaleFactor() const noexcept { return scaleFactor_; }

    // Fits the canvas to the screen as it is now; cheap when nothing changed. Drawing and
    // event routing call it first, so a resize shows in the next frame.
    void Refresh();

    // The active root canvases of the world, bottom first.
    [[nodiscard]] static std::vector<Canvas*> ActiveCanvases(const Core::World& world);

    void Awake() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

    [[nodiscard]] std::shared_ptr<Core::Component> Clone() const override;

private:
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    int width_ = -1;
    int height_ = -1;
};

}  // namespace Engine::Ui
