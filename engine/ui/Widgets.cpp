/*
 * Turns pointer events into state changes and notifications for the button, toggle and slider.
 * Handlers first ask IsInteractable, then go through the same setters that code uses, so a touch
 * and a call have the same effects. State and visuals are updated before listeners are told, so a
 * listener reads the new state.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Engine::Ui {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick_.OnNext(Rx::Unit{});
}

// The two streams are left out of the list, so a copy starts without listeners.
Toggle::Toggle(const Toggle& other)
    : Selectable(other), IPointerClickHandler(other), isOn_(other.isOn_), graphic_(other.graphic_) {}

void Toggle::isOn(bool value) {
    if (value == isOn_) return;
    SetIsOnWithoutNotify(value);
    onValueChanged_.OnNext(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowGraphic();
}

void Toggle::graphic(Graphic* value) {
    graphic_ = value;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->enabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // Value listeners run before click listeners.
    isOn(!isOn_);
    onClick_.OnNext(Rx::Unit{});
}

Slider::Slider(const Slider& other)
    : Selectable(other), IDragHandler(other), min_(other.min_), max_(other.max_), wholeNumbers_(other.wholeNumbers_),
      value_(other.value_), fill_(other.fill_), handle_(other.handle_) {}

void Slider::minValue(float value) {
    min_ = value;
    // Passing the kept value through Set again pulls it inside the new limit: 8 becomes 5 when the
    // maximum drops to 5.
    Set(value_, true);
}

void Slider::maxValue(float value) {
    max_ = value;
    Set(value_, true);
}

void Slider::wholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

void Slider::value(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const noexcept {
    // Equal or reversed limits give 0, which also avoids dividing by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::Set(float v, bool notify) {
    // Limits are set one at a time and can stand reversed for a while; std::clamp needs them
    // ordered.
    const float low = std::min(min_, max_);
    const float high = std::max(min_, max_);
    float kept = std::clamp(v, low, high);
    if (wholeNumbers_) kept = std::round(kept);
    if (kept == value_) {
        // The value may stay while its place moves: 5 sits at 0.5 in 0 to 10, but at 0.25 once the
        // maximum is 20.
        UpdateVisuals();
        return;
    }
    value_ = kept;
    UpdateVisuals();
    if (notify) onValueChanged_.OnNext(value_);
}

Rx::IObservable<float> Slider::OnValueChangedAsObservable() const {
    auto changes = onValueChanged_.AsObservable();
    return Rx::IObservable<float>([self = Core::Handle<const Slider>(this), changes](Rx::Observer<float> observer) {
        // Read on subscribing, not when the stream was made; the handle guards against a slider
        // that is gone.
        if (const Slider* slider = self.Get()) observer.OnNext(slider->value());
        return changes.Subscribe(std::move(observer));
    });
}

void Slider::fillRect(RectTransform* rect) {
    fill_ = rect;
    UpdateVisuals();
}

void Slider::handleRect(RectTransform* rect) {
    handle_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fill_.Get()) {
        fill->SetAnchors({0.0f, 0.0f}, {t, 1.0f});
        fill->sizeDelta({0.0f, 0.0f});
        fill->anchoredPosition({0.0f, 0.0f});
    }
    if (RectTransform* handle = handle_.Get()) {
        handle->SetAnchors({t, 0.0f}, {t, 1.0f});
        handle->anchoredPosition({0.0f, 0.0f});
    }
}

void Slider::SetFromPointer(const Core::Vector2& screenPoint) {
    auto* rect = sceneObject().GetComponent<RectTransform>();
    if (!rect) return;
    Vector2 local;
    const Rect r = rect->rect();
    if (!(r.width > 0) || !rect->ScreenPointToLocal(screenPoint, local)) return;
    // With r.x = -100, a width of 200 and local.x = 50, t is 0.75; limits of 10 and 20 then give
    // 17.5.
    const float t = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    value(min_ + (max_ - min_) * t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

}  // namespace Engine::Ui
