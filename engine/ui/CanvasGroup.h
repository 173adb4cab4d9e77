#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/tween/ITweenTarget.h"

#include <memory>

namespace Engine::Ui {

// Settings shared by an object and everything below it: an alpha multiplied down the tree, and
// whether the widgets below can be used (interactable) and can be hit at all (blocks
// raycasts). A group that does not block raycasts lets touches through to what lies beneath;
// a non-interactable or transparent one still takes the touch, its widgets only do not act.
class CanvasGroup final : public Core::Component {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other);  // the copy gets its own tween target

    [[nodiscard]] float alpha() const noexcept { return alpha_; }
    void alpha(float value) noexcept;
    [[nodiscard]] bool interactable() const noexcept { return interactable_; }
    void interactable(bool value) noexcept { interactable_ = value; }
    [[nodiscard]] bool blocksRaycasts() const noexcept { return blocksRaycasts_; }
    void blocksRaycasts(bool value) noexcept { blocksRaycasts_ = value; }

    // What the groups on the object and its ancestors add up to.
    [[nodiscard]] static float AlphaAt(const Core::SceneObject& object) noexcept;
    [[nodiscard]] static bool InteractableAt(const Core::SceneObject& object) noexcept;
    [[nodiscard]] static bool BlocksRaycastsAt(const Core::SceneObject& object) noexcept;

    // The alpha as a tween target; fades of the group kill with the group.
    [[nodiscard]] std::shared_ptr<Tween::IAlphaTarget> AlphaTarget();

    [[nodiscard]] std::shared_ptr<Core::Component> Clone() const override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    std::shared_ptr<Tween::IAlphaTarget> target_;
};

}  // namespace Engine::Ui
