#pragma once

#include <functional>

namespace Utils::Loading {

// One step of a scene transition: started by Do, it calls complete once when it has finished.
class IProcess {
public:
    virtual ~IProcess() = default;
    virtual void Do(std::function<void()> complete) = 0;
};

// A step whose share of the transition can be shown on a progress bar (0 to 1).
class IProgressable {
public:
    virtual ~IProgressable() = default;
    [[nodiscard]] virtual float Progress() const = 0;
};

// The base of every step.
class Process : public IProcess {
public:
    void Do(std::function<void()> onComplete) override = 0;
};

}  // namespace Utils::Loading
