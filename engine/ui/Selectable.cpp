/*
 * Keeps the target graphic's tint in step with the widget's state: setters and pointer handlers
 * change their fields, then call ApplyTint, which picks the normal, pressed or disabled colour.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::Ui {

// pressed_ is not taken over, so copying a widget while it is held does not copy the press.
Selectable::Selectable(const Selectable& other)
    : Core::Behaviour(other), IPointerDownHandler(other), IPointerUpHandler(other), interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_), normal_(other.normal_), pressedColor_(other.pressedColor_),
      disabled_(other.disabled_) {}

void Selectable::interactable(bool value) {
    interactable_ = value;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAt(sceneObject());
}

void Selectable::targetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ApplyTint();
}

void Selectable::colors(const Core::Color& normal, const Core::Color& pressed, const Core::Color& disabled) {
    normal_ = normal;
    pressedColor_ = pressed;
    disabled_ = disabled;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

// Does not ask IsInteractable, so a widget made unusable while held still drops its press.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic) return;
    // Unlike IsInteractable, this leaves out whether the component is active and enabled. The
    // disabled colour wins over the pressed one.
    const bool usable = interactable_ && CanvasGroup::InteractableAt(sceneObject());
    graphic->tint(!usable ? disabled_ : pressed_ ? pressedColor_ : normal_);
}

}  // namespace Engine::Ui
