/*
 * Runs a small state machine whose current state is an index into a list, with idle first and the
 * play state second. Parameter writes and direct plays both end in one state-entry step, which
 * resets the state's time, brings the play parameter in line and then tells the listeners. The
 * frame update only adds time. Progress and completion are worked out from that time when asked,
 * so a clip running out neither changes the state nor notifies anyone.
 */
#include "engine/core/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <fmt/format.h>

#include <cstdint>

namespace Engine::Core {

Animator::Animator(std::string playParameter, std::string playState)
    : playParameter_(std::move(playParameter)), playId_(StringToHash(playParameter_)) {
    // The order of these two pushes fixes the indices: idle must be 0 and the play state 1, as
    // IdleIndex and PlayStateIndex assume.
    states_.push_back(State{std::string(IdleState)});
    // An authored play state named "idle" would make the parameter play the rest state.
    if (playState == IdleState) playState = std::string(PlayingState);
    states_.push_back(State{std::move(playState)});
    AddBool(playParameter_);
}

// stateTime_ is left out, so a copy made in the middle of a clip is in the same state but starts
// it again from 0.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      playParameter_(other.playParameter_),
      playId_(other.playId_),
      parameters_(other.parameters_),
      states_(other.states_),
      current_(other.current_) {}

std::shared_ptr<Component> Animator::Clone() const { return std::make_shared<Animator>(*this); }

int Animator::StringToHash(std::string_view name) noexcept {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Without the unsigned cast, a char of 0x80 or above could sign-extend and change the
        // upper bits, giving other ids where char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::AddBool(std::string_view name, bool defaultValue) {
    const int id = StringToHash(name);
    if (Find(id)) return;
    parameters_.push_back(Parameter{id, std::string(name), defaultValue});
    if (id == playId_ && defaultValue != isPlaying()) EnterState(defaultValue ? PlayStateIndex : IdleIndex);
}

void Animator::AddState(std::string_view name, float clipLength, bool loop) {
    const int index = FindState(name);
    if (index == IdleIndex) return;
    State& state = index >= 0 ? states_[static_cast<std::size_t>(index)] : states_.emplace_back(State{std::string(name)});
    // A new length or loop flag applies at once, even to the state being played, because the
    // elapsed time is kept.
    state.clipLength = clipLength < 0.0f ? 0.0f : clipLength;
    state.loop = loop;
}

int Animator::FindState(std::string_view name) const noexcept {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::Play(std::string_view stateName) {
    const int index = FindState(stateName);
    if (index < 0) {
        Log::Warning(fmt::format("[Animator] State '{}' does not exist on {}.", stateName, sceneObject().name()));
        return;
    }
    EnterState(index);
}

const Animator::Parameter* Animator::Find(int id) const noexcept {
    for (const auto& p : parameters_)
        if (p.id == id) return &p;
    return nullptr;
}

Animator::Parameter* Animator::Find(int id) noexcept {
    return const_cast<Parameter*>(static_cast<const Animator&>(*this).Find(id));
}

bool Animator::HasParameter(int id) const noexcept { return Find(id) != nullptr; }

void Animator::SetBool(int id, bool value) { Set(id, value, fmt::format("with id {}", id)); }
void Animator::SetBool(std::string_view name, bool value) { Set(StringToHash(name), value, fmt::format("'{}'", name)); }
bool Animator::GetBool(int id) const { return Get(id, fmt::format("with id {}", id)); }
bool Animator::GetBool(std::string_view name) const { return Get(StringToHash(name), fmt::format("'{}'", name)); }

void Animator::Set(int id, bool value, std::string_view nameForLog) {
    Parameter* parameter = Find(id);
    if (!parameter) {
        Log::Warning(fmt::format("[Animator] Parameter {} does not exist on {}.", nameForLog, sceneObject().name()));
        return;
    }
    parameter->value = value;
    // Only a change between idle and not idle enters a state. With a third state playing, setting
    // true leaves it running and setting false returns to idle.
    if (id == playId_ && value != isPlaying()) EnterState(value ? PlayStateIndex : IdleIndex);
}

bool Animator::Get(int id, std::string_view nameForLog) const {
    if (const Parameter* parameter = Find(id)) return parameter->value;
    Log::Warning(fmt::format("[Animator] Parameter {} does not exist on {}.", nameForLog, sceneObject().name()));
    return false;
}

float Animator::normalizedTime() const noexcept {
    const State& state = states_[static_cast<std::size_t>(current_)];
    // The length check also guards the division. With a clip of 2 s, 3 s in the state gives 1.5.
    if (!isPlaying() || state.clipLength <= 0.0f) return 0.0f;
    return stateTime_ / state.clipLength;
}

bool Animator::isFinished() const noexcept {
    const State& state = states_[static_cast<std::size_t>(current_)];
    return isPlaying() && !state.loop && state.clipLength > 0.0f && stateTime_ >= state.clipLength;
}

Rx::DisposablePtr Animator::OnStateChanged(std::function<void(bool playing)> listener) {
    return stateChanged_.Subscribe(std::move(listener));
}

void Animator::Update() { stateTime_ += engine().time().deltaTime(); }

void Animator::EnterState(int index) {
    current_ = index;
    stateTime_ = 0.0f;
    const bool playing = isPlaying();
    // The parameter mirrors the state so that clearing it always returns to idle.
    if (Parameter* play = Find(playId_)) play->value = playing;
    // Listeners run last, so one that reads the animator finds the new state, zero time and the
    // matching parameter.
    stateChanged_.ForEach([playing](const auto& listener) { listener(playing); });
}

}  // namespace Engine::Core
