#pragma once

#include "engine/rx/IObservable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine::Ui {

// A horizontal slider: a value kept within [minValue, maxValue] (whole numbers when asked),
// set by pressing or dragging along its rectangle while it can be used. The fill rectangle
// stretches from the left to the value and the handle sits at it.
class Slider final : public Selectable, public IDragHandler {
public:
    Slider() = default;
    Slider(const Slider& other);

    [[nodiscard]] float minValue() const noexcept { return min_; }
    void minValue(float value);
    [[nodiscard]] float maxValue() const noexcept { return max_; }
    void maxValue(float value);
    [[nodiscard]] bool wholeNumbers() const noexcept { return wholeNumbers_; }
    void wholeNumbers(bool value);
    [[nodiscard]] float value() const noexcept { return value_; }
    // Clamped (and rounded); reports the change when the kept value differs.
    void value(float v);
    void SetValueWithoutNotify(float v);
    // 0 at the minimum, 1 at the maximum.
    [[nodiscard]] float normalizedValue() const noexcept;

    void fillRect(RectTransform* rect);
    void handleRect(RectTransform* rect);

    // Each change of the kept value.
    [[nodiscard]] Rx::IObservable<float> onValueChanged() const { return onValueChanged_.AsObservable(); }
    // The current value at once on subscribing, then every change.
    [[nodiscard]] Rx::IObservable<float> OnValueChangedAsObservable() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    [[nodiscard]] std::shared_ptr<Core::Component> Clone() const override { return std::make_shared<Slider>(*this); }

private:
    void Set(float v, bool notify);
    void SetFromPointer(const Core::Vector2& screenPoint);
    void UpdateVisuals();

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Core::Handle<RectTransform> fill_;
    Core::Handle<RectTransform> handle_;
    Rx::Subject<float> onValueChanged_;
};

}  // namespace Engine::Ui
