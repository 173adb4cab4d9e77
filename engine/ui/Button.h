#pragma once

#include "engine/rx/IObservable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Selectable.h"

namespace Engine::Ui {

// A widget that reports clicks. A button that is inactive, disabled or not interactable
// ignores clicks, simulated ones included. Subscriptions to the click stream end with the
// button.
class Button final : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other) : Selectable(other), IPointerClickHandler(other) {}

    [[nodiscard]] Rx::IObservable<Rx::Unit> onClick() const { return onClick_.AsObservable(); }

    void OnPointerClick(PointerEventData& eventData) override;

    [[nodiscard]] std::shared_ptr<Core::Component> Clone() const override { return std::make_shared<Button>(*this); }

private:
    Rx::Subject<Rx::Unit> onClick_;
};

}  // namespace Engine::Ui
