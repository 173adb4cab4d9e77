#include "engine/ecs/Entity.h"

#include <algorithm>
#include <cstdio>

#include "engine/ecs/EcsError.h"
#include "engine/ecs/FirstException.h"

namespace Engine::Ecs {

namespace {

std::string OwnerText(const void* owner) {
  char text[32];
  std::snprintf(text, sizeof text, "%p", owner);
  return text;
}

}  // namespace

void Entity::Initialize(IEntityOwner& owner, int creationIndex, int totalComponents, ComponentStore& store,
                        const ContextInfo& info) {
  owner_ = &owner;
  store_ = &store;
  info_ = &info;
  components_.assign(static_cast<std::size_t>(totalComponents), nullptr);
  creationIndex_ = creationIndex;
  componentCount_ = 0;
  enabled_ = true;
}

void Entity::Reactivate(int creationIndex) noexcept {
  creationIndex_ = creationIndex;
  enabled_ = true;
}

bool Entity::HasComponents(std::span<const int> indices) const noexcept {
  return std::all_of(indices.begin(), indices.end(), [this](int index) { return HasComponent(index); });
}

bool Entity::HasAnyComponent(std::span<const int> indices) const noexcept {
  return std::any_of(indices.begin(), indices.end(), [this](int index) { return HasComponent(index); });
}

void Entity::GetComponents(std::vector<IComponent*>& out) const {
  out.clear();
  for (IComponent* component : components_) {
    if (component != nullptr) out.push_back(component);
  }
}

void Entity::GetComponentIndices(std::vector<int>& out) const {
  out.clear();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i] != nullptr) out.push_back(static_cast<int>(i));
  }
}

void Entity::AddComponent(int index, IComponent* component) {
  assert(component != nullptr);
  CheckEnabled("add", index);
  if (HasComponent(index)) {
    throw EcsError("Cannot add component '" + ComponentName(index) + "' to " + ToString() + "!",
                   "You should check if an entity already has the component before adding it or use "
                   "ReplaceComponent().");
  }
  components_[static_cast<std::size_t>(index)] = component;
  ++componentCount_;
  owner_->OnComponentAdded(*this, index, component);
}

void Entity::ReplaceComponent(int index, IComponent* component) {
  assert(component != nullptr);
  CheckEnabled("replace", index);
  IComponent*& slot = components_[static_cast<std::size_t>(index)];
  IComponent* previous = slot;
  if (previous == nullptr) {
    slot = component;
    ++componentCount_;
    owner_->OnComponentAdded(*this, index, component);
    return;
  }
  slot = component;
  if (previous == component) {
    owner_->OnComponentReplaced(*this, index, previous, component);
    return;
  }
  try {
    owner_->OnComponentReplaced(*this, index, previous, component);
  } catch (...) {
    GetComponentPool(index).push_back(previous);
    throw;
  }
  GetComponentPool(index).push_back(previous);
}

void Entity::RemoveComponent(int index) {
  CheckEnabled("remove", index);
  if (!HasComponent(index)) {
    throw EcsError("Cannot remove component '" + ComponentName(index) + "' from " + ToString() + "!",
                   "You should check if an entity has the component before removing it.");
  }
  RemoveAt(index);
}

void Entity::RemoveAllComponents() {
  CheckEnabled("remove", -1);
  RemoveEveryComponent();
}

void Entity::RemoveEveryComponent() {
  FirstException errors;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i] != nullptr) errors.Run([&] { RemoveAt(static_cast<int>(i)); });
  }
  errors.Rethrow();
}

void Entity::RemoveAt(int index) {
  IComponent*& slot = components_[static_cast<std::size_t>(index)];
  IComponent* previous = slot;
  slot = nullptr;
  --componentCount_;
  try {
    owner_->OnComponentRemoved(*this, index, previous);
  } catch (...) {
    GetComponentPool(index).push_back(previous);
    throw;
  }
  GetComponentPool(index).push_back(previous);
}

void Entity::SetFlag(int index, IComponent& sharedInstance, bool value) {
  if (HasComponent(index) == value) return;
  if (!value) {
    RemoveComponent(index);
    return;
  }
  CheckEnabled("add", index);
  std::vector<IComponent*>& pool = GetComponentPool(index);
  IComponent* component = &sharedInstance;
  if (!pool.empty()) {
    component = pool.back();
    pool.pop_back();
  }
  AddComponent(index, component);
}

void Entity::Destroy() {
  assert(owner_ != nullptr);
  owner_->OnDestroyEntity(*this);
}

void Entity::Retain(const void* owner) {
  if (IsRetainedBy(owner)) {
    throw EcsError(ToString() + " is already retained by owner " + OwnerText(owner) + "!",
                   "An owner may retain an entity only once; release it before retaining it again.");
  }
  owners_.push_back(owner);
}

void Entity::Release(const void* owner) {
  const auto found = std::find(owners_.begin(), owners_.end(), owner);
  if (found == owners_.end()) {
    throw EcsError(ToString() + " is not retained by owner " + OwnerText(owner) + "!",
                   "An owner can release only an entity it has retained.");
  }
  *found = owners_.back();
  owners_.pop_back();
  if (owners_.empty() && owner_ != nullptr) owner_->OnEntityReleased(*this);
}

bool Entity::IsRetainedBy(const void* owner) const noexcept {
  return std::find(owners_.begin(), owners_.end(), owner) != owners_.end();
}

std::string Entity::ToString() const { return "Entity_" + std::to_string(creationIndex_); }

void Entity::CheckEnabled(const char* verb, int index) const {
  if (enabled_) return;
  const std::string what = index < 0 ? std::string("components") : "component '" + ComponentName(index) + "'";
  throw EcsError("Cannot " + std::string(verb) + " " + what + " of " + ToString() + "!",
                 "The entity has been destroyed; a destroyed entity cannot be changed.");
}

std::string Entity::ComponentName(int index) const {
  if (info_ != nullptr && index >= 0 && static_cast<std::size_t>(index) < info_->componentNames.size()) {
    return info_->componentNames[static_cast<std::size_t>(index)];
  }
  return std::to_string(index);
}

}  // namespace Engine::Ecs
