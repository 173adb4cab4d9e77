#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::Ui {

// The base of widgets the player uses: whether it can be used (its own flag and the canvas
// groups above it) and the tint of its target graphic for the normal, pressed and disabled
// looks. A widget that cannot be used still takes touches (its graphic is hit); it only does
// not act on them.
class Selectable : public Core::Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    [[nodiscard]] bool interactable() const noexcept { return interactable_; }
    void interactable(bool value);
    // Active and enabled, its own flag set and every canvas group above allowing it.
    [[nodiscard]] bool IsInteractable() const;

    [[nodiscard]] Graphic* targetGraphic() const noexcept { return targetGraphic_.Get(); }
    void targetGraphic(Graphic* graphic);
    void colors(const Core::Color& normal, const Core::Color& pressed, const Core::Color& disabled);
    [[nodiscard]] bool isPressed() const noexcept { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnEnable() override { ApplyTint(); }
    void LateUpdate() override { ApplyTint(); }

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void ApplyTint();

private:
    bool interactable_ = true;
    Core::Handle<Graphic> targetGraphic_;
    Core::Color normal_{1, 1, 1, 1};
    Core::Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    Core::Color disabled_{0.78f, 0.78f, 0.78f, 0.5f};
    bool pressed_ = false;
};

}  // namespace Engine::Ui
