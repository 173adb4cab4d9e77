#pragma once

#include "engine/rx/IObservable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Selectable.h"

namespace Engine::Ui {

// An on/off switch: a click flips it when it can be used. Its graphic (the check mark) is
// shown while it is on. The value stream reports each change; the click stream reports each
// click that flipped it, after the flip, so a click handler reads the new state.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    [[nodiscard]] bool isOn() const noexcept { return isOn_; }
    // Reports the change when the value differs.
    void isOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    [[nodiscard]] Graphic* graphic() const noexcept { return graphic_.Get(); }
    void graphic(Graphic* value);

    [[nodiscard]] Rx::IObservable<bool> onValueChanged() const { return onValueChanged_.AsObservable(); }
    [[nodiscard]] Rx::IObservable<Rx::Unit> onClick() const { return onClick_.AsObservable(); }

    void OnPointerClick(PointerEventData& eventData) override;

    [[nodiscard]] std::shared_ptr<Core::Component> Clone() const override { return std::make_shared<Toggle>(*this); }

private:
    void ShowGraphic();

    bool isOn_ = false;
    Core::Handle<Graphic> graphic_;
    Rx::Subject<bool> onValueChanged_;
    Rx::Subject<Rx::Unit> onClick_;
};

}  // namespace Engine::Ui
