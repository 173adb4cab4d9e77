#pragma once

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Core {

// An animation controller reduced to what the game's canned animations need: named bool
// parameters and two states, "idle" and "playing". The play parameter ("play" unless authored
// otherwise) moves it between them at once when set, so a caller reads the new state in the same
// frame; the time in the state advances with the frame's scaled time in Update. A clip length of
// 0 holds "playing" until the parameter is cleared; a positive length without looping marks the
// clip finished once it has run, still in "playing" (as a one-shot banner stays on its last
// frame). Parameters are addressed by name or by the id StringToHash gives, which is the same in
// every run. A copy carries the authored parameters, clip length and loop flag with their
// current values, not the state listeners.
class Animator final : public Behaviour {
public:
    static constexpr std::string_view IdleState = "idle";
    static constexpr std::string_view PlayingState = "playing";
    static constexpr std::string_view DefaultPlayParameter = "play";

    explicit Animator(std::string playParameter = std::string(DefaultPlayParameter));
    Animator(const Animator& other);
    Animator& operator=(const Animator&) = delete;  // components are copied with their objects only
    [[nodiscard]] std::shared_ptr<Component> Clone() const override;

    // A stable id for a parameter name (FNV-1a, 32 bits).
    [[nodiscard]] static int StringToHash(std::string_view name) noexcept;

    // Declares a bool parameter; declaring one again keeps its current value.
    void AddBool(std::string_view name, bool defaultValue = false);
    [[nodiscard]] bool HasParameter(int id) const noexcept;
    [[nodiscard]] bool HasParameter(std::string_view name) const noexcept { return HasParameter(StringToHash(name)); }
    // Setting or reading a parameter the animator does not have logs a warning; the set is
    // ignored and the read gives false.
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(int id) const;
    [[nodiscard]] bool GetBool(std::string_view name) const;

    [[nodiscard]] const std::string& playParameter() const noexcept { return playParameter_; }
    [[nodiscard]] bool isPlaying() const noexcept { return playing_; }
    [[nodiscard]] std::string_view stateName() const noexcept { return playing_ ? PlayingState : IdleState; }
    // Scaled seconds since the current state was entered.
    [[nodiscard]] float stateTime() const noexcept { return stateTime_; }
    // The playing clip's progress: stateTime / clipLength, growing past 1 when looping; 0 when
    // idle or when the clip has no length.
    [[nodiscard]] float normalizedTime() const noexcept;
    // A one-shot clip that has run its whole length.
    [[nodiscard]] bool isFinished() const noexcept;

    [[nodiscard]] float clipLength() const noexcept { return clipLength_; }
    void clipLength(float seconds) noexcept { clipLength_ = seconds < 0.0f ? 0.0f : seconds; }
    [[nodiscard]] bool loop() const noexcept { return loop_; }
    void loop(bool value) noexcept { loop_ = value; }

    // Called with the new state (true: playing) each time the state changes, in the order
    // subscribed, until the result is disposed.
    Rx::DisposablePtr OnStateChanged(std::function<void(bool playing)> listener);

    void Update() override;

private:
    struct Parameter {
        int id;
        std::string name;
        bool value;
    };
    [[nodiscard]] const Parameter* Find(int id) const noexcept;
    [[nodiscard]] Parameter* Find(int id) noexcept;
    void Set(int id, bool value, std::string_view nameForLog);
    [[nodiscard]] bool Get(int id, std::string_view nameForLog) const;
    void EnterState(bool playing);

    std::string playParameter_;
    int playId_;
    std::vector<Parameter> parameters_;
    float clipLength_ = 0.0f;
    bool loop_ = false;
    bool playing_ = false;
    float stateTime_ = 0.0f;
    Callbacks<bool> stateChanged_;
};

}  // namespace Engine::Core
