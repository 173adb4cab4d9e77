#pragma once

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Core {

// An animation controller reduced to what the game's canned animations need: named bool
// parameters and named states, each with one clip. Every animator has the state "idle" and its
// play state ("playing" unless authored otherwise); more are declared with AddState. The play
// parameter ("play" unless authored otherwise) moves it between idle and the play state at once
// when set, so a caller reads the new state in the same frame; Play enters any declared state the
// same way. The time in the state advances with the frame's scaled time in Update. A clip length
// of 0 holds its state until it is left; a positive length without looping marks the clip
// finished once it has run, still in its state (as a one-shot banner stays on its last frame).
// The play parameter is set exactly while a state other than idle plays. Parameters are
// addressed by name or by the id StringToHash gives, which is the same in every run. A copy
// carries the authored parameters and states with their current values and the current state,
// not the state listeners.
class Animator final : public Behaviour {
public:
    static constexpr std::string_view IdleState = "idle";
    static constexpr std::string_view PlayingState = "playing";
    static constexpr std::string_view DefaultPlayParameter = "play";

    explicit Animator(std::string playParameter = std::string(DefaultPlayParameter),
                      std::string playState = std::string(PlayingState));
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

    // Declares a state and its clip; declaring one again changes its clip. "idle" keeps no clip.
    void AddState(std::string_view name, float clipLength = 0.0f, bool loop = false);
    [[nodiscard]] bool HasState(std::string_view name) const noexcept { return FindState(name) >= 0; }
    // Enters the named state from its start, even when it plays already. Playing a state the
    // animator does not have logs a warning and changes nothing.
    void Play(std::string_view stateName);

    [[nodiscard]] const std::string& playParameter() const noexcept { return playParameter_; }
    [[nodiscard]] const std::string& playState() const noexcept { return states_[static_cast<std::size_t>(PlayStateIndex)].name; }
    // In any state but idle.
    [[nodiscard]] bool isPlaying() const noexcept { return current_ != IdleIndex; }
    // In the named state, which is not idle: the clip of that name is playing.
    [[nodiscard]] bool IsPlaying(std::string_view stateName) const noexcept {
        return isPlaying() && states_[static_cast<std::size_t>(current_)].name == stateName;
    }
    [[nodiscard]] std::string_view stateName() const noexcept { return states_[static_cast<std::size_t>(current_)].name; }
    // Scaled seconds since the current state was entered.
    [[nodiscard]] float stateTime() const noexcept { return stateTime_; }
    // The playing clip's progress: stateTime / clipLength, growing past 1 when looping; 0 when
    // idle or when the clip has no length.
    [[nodiscard]] float normalizedTime() const noexcept;
    // A one-shot clip that has run its whole length.
    [[nodiscard]] bool isFinished() const noexcept;

    // The play state's clip.
    [[nodiscard]] float clipLength() const noexcept { return states_[static_cast<std::size_t>(PlayStateIndex)].clipLength; }
    void clipLength(float seconds) noexcept { states_[static_cast<std::size_t>(PlayStateIndex)].clipLength = seconds < 0.0f ? 0.0f : seconds; }
    [[nodiscard]] bool loop() const noexcept { return states_[static_cast<std::size_t>(PlayStateIndex)].loop; }
    void loop(bool value) noexcept { states_[static_cast<std::size_t>(PlayStateIndex)].loop = value; }

    // Called with whether a state other than idle plays, each time a state is entered, in the
    // order subscribed, until the result is disposed.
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
    struct State {
        std::string name;
        float clipLength = 0.0f;
        bool loop = false;
    };
    static constexpr int IdleIndex = 0;
    static constexpr int PlayStateIndex = 1;
    [[nodiscard]] int FindState(std::string_view name) const noexcept;
    void EnterState(int index);

    std::string playParameter_;
    int playId_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;  // idle, the play state, then the declared ones
    int current_ = IdleIndex;
    float stateTime_ = 0.0f;
    Callbacks<bool> stateChanged_;
};

}  // namespace Engine::Core
