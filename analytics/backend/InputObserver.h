#pragma once

#include "engine/core/Input.h"

#include <memory>

namespace Analytics::Backend {

// Whether the player touched the screen in this frame.
class IInputObserver {
public:
    virtual ~IInputObserver() = default;
    [[nodiscard]] virtual bool HasInput() = 0;
};

// True in every frame in which a finger (on desktop, the primary button) is on the screen, so a
// held finger counts in every frame.
class MobileInputObserver final : public IInputObserver {
public:
    explicit MobileInputObserver(const Engine::Core::Input& input) : input_(input) {}
    [[nodiscard]] bool HasInput() override { return input_.GetMouseButton(0); }

private:
    const Engine::Core::Input& input_;
};

// True in a frame in which some button went down; nothing uses it.
class DefaultInputObserver final : public IInputObserver {
public:
    explicit DefaultInputObserver(const Engine::Core::Input& input) : input_(input) {}
    [[nodiscard]] bool HasInput() override {
        bool wentDown = false;
        for (int button = 0; button < 3; ++button) {
            const bool held = input_.GetMouseButton(button);
            wentDown = wentDown || (held && !held_[button]);
            held_[button] = held;
        }
        return wentDown;
    }

private:
    const Engine::Core::Input& input_;
    bool held_[3] = {false, false, false};
};

struct InputObserverResolver {
    [[nodiscard]] static std::unique_ptr<IInputObserver> Resolve(const Engine::Core::Input& input) {
        return std::make_unique<MobileInputObserver>(input);
    }
};

}  // namespace Analytics::Backend
