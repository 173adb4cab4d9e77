#pragma once

namespace Engine::Core {

// Frame time as the frame loop sets it at the start of every frame. Scaled values follow the
// time scale; unscaled ones are the host's clock. A frame's delta is capped at
// maximumDeltaTime so that a stall (a debugger, a long pause) does not replay seconds of fixed
// steps at once. Fixed steps run at fixedDeltaTime (0.02 s: 50 a second) of scaled time.
class Time {
public:
    static constexpr float DefaultFixedDeltaTime = 0.02f;
    static constexpr float DefaultMaximumDeltaTime = 1.0f / 3.0f;

    [[nodiscard]] int frameCount() const noexcept { return frameCount_; }
    [[nodiscard]] float time() const noexcept { return time_; }
    [[nodiscard]] float deltaTime() const noexcept { return deltaTime_; }
    [[nodiscard]] float unscaledTime() const noexcept { return unscaledTime_; }
    [[nodiscard]] float unscaledDeltaTime() const noexcept { return unscaledDeltaTime_; }
    [[nodiscard]] float fixedTime() const noexcept { return fixedTime_; }
    [[nodiscard]] float fixedDeltaTime() const noexcept { return fixedDeltaTime_; }
    // Throws std::invalid_argument unless positive.
    void fixedDeltaTime(float value);
    [[nodiscard]] float maximumDeltaTime() const noexcept { return maximumDeltaTime_; }
    void maximumDeltaTime(float value) noexcept { maximumDeltaTime_ = value; }
    [[nodiscard]] float timeScale() const noexcept { return timeScale_; }
    // 0 stops scaled time (and fixed steps); throws std::invalid_argument when negative.
    void timeScale(float value);
    // The host's clock since start, never capped.
    [[nodiscard]] double realtimeSinceStartup() const noexcept { return realtime_; }

    // Frame loop side: starts a frame of dt seconds and returns how many fixed steps it holds.
    int BeginFrame(float dt) noexcept;
    // Frame loop side: accounts one fixed step.
    void BeginFixedStep() noexcept { fixedTime_ += fixedDeltaTime_; }

private:
    int frameCount_ = 0;
    float time_ = 0.0f;
    float deltaTime_ = 0.0f;
    float unscaledTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedTime_ = 0.0f;
    float fixedDeltaTime_ = DefaultFixedDeltaTime;
    float maximumDeltaTime_ = DefaultMaximumDeltaTime;
    float timeScale_ = 1.0f;
    double realtime_ = 0.0;
};

}  // namespace Engine::Core
