#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"

namespace Shell {

// Marks a clickable UI element of a sound playable with the UI clip its clicks play.
struct UiSoundAttribute {
    std::string Clip;

    explicit UiSoundAttribute(std::string clip) : Clip(std::move(clip)) {}
};

// One marked field of a sound playable. There is no field reflection, so a playable lists its
// marked fields itself. subscribeClicks subscribes a handler to the element's pointer clicks (the
// subscription ends with the element); empty when the field holds nothing or something that is
// not a selectable element.
struct UiSoundField {
    UiSoundAttribute Attribute;
    std::function<Engine::Rx::DisposablePtr(std::function<void()> onClick)> subscribeClicks;
};

// An object whose marked UI elements get click sounds. No class of the game implements it yet.
class IQarUiSoundPlayable {
public:
    virtual ~IQarUiSoundPlayable() = default;

    // The marked fields of the object's own type, in declaration order.
    [[nodiscard]] virtual std::vector<UiSoundField> UiSoundFields() const = 0;
    // The type's name, for the error a wrongly marked field raises.
    [[nodiscard]] virtual std::string TypeName() const = 0;
};

}  // namespace Shell
