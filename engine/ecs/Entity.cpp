/*
 * Keeps an entity's component slots and its list of owners, and reports each change to the
 * context. A change is checked first, then the slot is written, then the context is told, and a
 * displaced instance goes to its pool only after that call. Initialize must run before any slot is
 * used, since it sets the context, the pools and the slot array. Releasing the last owner tells
 * the context, which recycles the entity if it is disabled.
 */
#include "engine/ecs/Entity.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <iterator>
#include <mutex>

#include "engine/ecs/EcsError.h"
#include "engine/ecs/FirstException.h"

namespace Engine::Ecs {

namespace {

std::string OwnerText(const void* owner) {
  char text[32];
  std::snprintf(text, sizeof text, "%p", owner);
  return text;
}

// Hands out the dense ids, the last freed first, so the largest id in use stays below the most
// entity objects ever alive at once.
class DenseIds {
 public:
  // With 0, 1 and 2 taken and 1 given back, the next call returns 1 and the one after it 3.
  std::uint32_t Take() {
    const std::lock_guard hold(lock_);
    if (free_.empty()) return next_++;
    const std::uint32_t id = free_.back();
    free_.pop_back();
    return id;
  }
  void Give(std::uint32_t id) {
    const std::lock_guard hold(lock_);
    free_.push_back(id);
  }

 private:
  // One pool serves the whole process, so the lock keeps ids distinct even when entities are made
  // or freed on several threads.
  std::mutex lock_;
  std::vector<std::uint32_t> free_;
  std::uint32_t next_ = 0;
};

// Never destroyed: entities of a static root are freed during exit, after function statics.
DenseIds& Ids() {
  static DenseIds& ids = *new DenseIds;
  return ids;
}

constexpr std::size_t BitsPerWord = 64;

}  // namespace

// The id belongs to the object, so it stays the same when Reactivate turns the object into a new
// entity.
Entity::Entity() : denseId_(Ids().Take()) {}

Entity::~Entity() { Ids().Give(denseId_); }

void Entity::Initialize(IEntityOwner& owner, int creationIndex, int totalComponents, ComponentStore& store,
                        const ContextInfo& info) {
  owner_ = &owner;
  store_ = &store;
  info_ = &info;
  components_.assign(static_cast<std::size_t>(totalComponents), nullptr);
  // Rounds up to whole words: 130 components give (130 + 63) / 64 = 3 words, one more than fits
  // inline.
  presentWords_ = (static_cast<std::size_t>(totalComponents) + BitsPerWord - 1) / BitsPerWord;
  if (presentWords_ > std::size(inlinePresent_)) {
    // make_unique zeroes the array, so every bit starts clear, in step with the null slots.
    heapPresent_ = std::make_unique<std::uint64_t[]>(presentWords_);
    present_ = heapPresent_.get();
  }
  creationIndex_ = creationIndex;
  componentCount_ = 0;
  enabled_ = true;
}

// Slots, bits and count need no reset: destruction has removed every component, and a disabled
// entity refuses new ones.
void Entity::Reactivate(int creationIndex) noexcept {
  creationIndex_ = creationIndex;
  enabled_ = true;
}

// An empty list gives true here but false in HasAnyComponent.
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
  // Filled before the context is told, because group membership is worked out from the entity's
  // present state. If an observer throws, the component stays in its slot.
  Fill(static_cast<std::size_t>(index), component);
  owner_->OnComponentAdded(*this, index, component);
}

void Entity::ReplaceComponent(int index, IComponent* component) {
  assert(component != nullptr);
  CheckEnabled("replace", index);
  IComponent*& slot = components_[static_cast<std::size_t>(index)];
  IComponent* previous = slot;
  if (previous == nullptr) {
    Fill(static_cast<std::size_t>(index), component);
    owner_->OnComponentAdded(*this, index, component);
    return;
  }
  // The slot stays filled, so the presence bit and the count do not change.
  slot = component;
  // The same instance is still in use, so it must not enter the pool, where CreateComponent could
  // hand it out again.
  if (previous == component) {
    owner_->OnComponentReplaced(*this, index, previous, component);
    return;
  }
  try {
    owner_->OnComponentReplaced(*this, index, previous, component);
  } catch (...) {
    // Pooled on a throw as well, or the old instance would be lost for reuse.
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
  // The check sits here because the context also calls RemoveEveryComponent on an entity it has
  // just disabled. The index -1 makes the error speak of components in general.
  CheckEnabled("remove", -1);
  RemoveEveryComponent();
}

// In index order through the presence bits, read again after each removal: an observer may fill
// a later slot, which is then removed in its turn, as a walk over every slot would.
void Entity::RemoveEveryComponent() {
  FirstException errors;
  for (std::size_t word = 0; word < presentWords_; ++word) {
    std::uint64_t passed = 0;  // the bits of this word at or below the last one removed
    for (std::uint64_t left = present_[word]; left != 0; left = present_[word] & ~passed) {
      const auto bit = static_cast<std::size_t>(std::countr_zero(left));
      // Marks this bit and all below it: bit 3 gives 16 - 1 = 15, and bit 63 shifts out to 0, so 0
      // - 1 sets every bit. A slot refilled at or below the last one removed is therefore not
      // visited again, and the loop ends.
      passed |= (std::uint64_t{2} << bit) - 1;
      errors.Run([&] { RemoveAt(static_cast<int>(word * BitsPerWord + bit)); });
    }
  }
  errors.Rethrow();
}

// The slot must be empty, or the count would rise twice for one slot. Index 70 sets bit 6 of word
// 1.
void Entity::Fill(std::size_t index, IComponent* component) noexcept {
  components_[index] = component;
  present_[index / BitsPerWord] |= std::uint64_t{1} << (index % BitsPerWord);
  ++componentCount_;
}

void Entity::Vacate(std::size_t index) noexcept {
  components_[index] = nullptr;
  present_[index / BitsPerWord] &= ~(std::uint64_t{1} << (index % BitsPerWord));
  --componentCount_;
}

void Entity::RemoveAt(int index) {
  IComponent* previous = components_[static_cast<std::size_t>(index)];
  // Emptied before the context is told, so observers find the slot empty and get the old instance
  // as an argument.
  Vacate(static_cast<std::size_t>(index));
  try {
    owner_->OnComponentRemoved(*this, index, previous);
  } catch (...) {
    GetComponentPool(index).push_back(previous);
    throw;
  }
  GetComponentPool(index).push_back(previous);
}

void Entity::SetFlag(int index, IComponent& sharedInstance, bool value) {
  // This comes before the enabled check, so setting a flag to the value it already has does not
  // throw even on a destroyed entity.
  if (HasComponent(index) == value) return;
  if (!value) {
    RemoveComponent(index);
    return;
  }
  // Checked before the pool is touched: if AddComponent were the first to throw, the popped
  // instance would be missing from the pool.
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
  // The last owner now stands in the released one's place, so the list keeps no order.
  owners_.pop_back();
  // Runs after the owner is off the list, since the context may queue the entity for reuse during
  // this call.
  if (owners_.empty() && owner_ != nullptr) owner_->OnEntityReleased(*this);
}

bool Entity::IsRetainedBy(const void* owner) const noexcept {
  return std::find(owners_.begin(), owners_.end(), owner) != owners_.end();
}

std::string Entity::ToString() const { return "Entity_" + std::to_string(creationIndex_); }

void Entity::ThrowDisabled(const char* verb, int index) const {
  const std::string what = index < 0 ? std::string("components") : "component '" + ComponentName(index) + "'";
  throw EcsError("Cannot " + std::string(verb) + " " + what + " of " + ToString() + "!",
                 "The entity has been destroyed; a destroyed entity cannot be changed.");
}

// Falls back to the number when the context was described without component names.
std::string Entity::ComponentName(int index) const {
  if (info_ != nullptr && index >= 0 && static_cast<std::size_t>(index) < info_->componentNames.size()) {
    return info_->componentNames[static_cast<std::size_t>(index)];
  }
  return std::to_string(index);
}

}  // namespace Engine::Ecs
