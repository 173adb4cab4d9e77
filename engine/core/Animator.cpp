#include "engine/core/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <fmt/format.h>

#include <cstdint>

namespace Engine::Core {

Animator::Animator(std::string playParameter)
    : playParameter_(std::move(playParameter)), playId_(StringToHash(playParameter_)) {
    AddBool(playParameter_);
}

Animator::Animator(const Animator& other)
    : Behaviour(other),
      playParameter_(other.playParameter_),
      playId_(other.playId_),
      parameters_(other.parameters_),
      clipLength_(other.clipLength_),
      loop_(other.loop_),
      playing_(other.playing_) {}

std::shared_ptr<Component> Animator::Clone() const { return std::make_shared<Animator>(*this); }

int Animator::StringToHash(std::string_view name) noexcept {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::AddBool(std::string_view name, bool defaultValue) {
    const int id = StringToHash(name);
    if (Find(id)) return;
    parameters_.push_back(Parameter{id, std::string(name), defaultValue});
    if (id == playId_ && defaultValue != playing_) EnterState(defaultValue);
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
    if (id == playId_ && value != playing_) EnterState(value);
}

bool Animator::Get(int id, std::string_view nameForLog) const {
    if (const Parameter* parameter = Find(id)) return parameter->value;
    Log::Warning(fmt::format("[Animator] Parameter {} does not exist on {}.", nameForLog, sceneObject().name()));
    return false;
}

float Animator::normalizedTime() const noexcept {
    if (!playing_ || clipLength_ <= 0.0f) return 0.0f;
    return stateTime_ / clipLength_;
}

bool Animator::isFinished() const noexcept {
    return playing_ && !loop_ && clipLength_ > 0.0f && stateTime_ >= clipLength_;
}

Rx::DisposablePtr Animator::OnStateChanged(std::function<void(bool playing)> listener) {
    return stateChanged_.Subscribe(std::move(listener));
}

void Animator::Update() { stateTime_ += engine().time().deltaTime(); }

void Animator::EnterState(bool playing) {
    playing_ = playing;
    stateTime_ = 0.0f;
    stateChanged_.ForEach([playing](const auto& listener) { listener(playing); });
}

}  // namespace Engine::Core
