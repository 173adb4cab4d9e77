/*
 * Supplies the tests with five component types and a typed layer over the engine's generic entity,
 * context and matcher. The component index ties the parts together: it selects the component on an
 * entity, its name and type in the lookup, and its cached matcher. Accessors create a component
 * for their index, fill it and only then hand it to the entity, which is the moment groups and
 * collectors can react. A new component therefore needs an index, a higher total and an entry at
 * that same position in both arrays.
 */
#pragma once

// A small entity model written the way the generated one is: component classes, a lookup with
// indices and names, a typed entity with accessors, a typed context and cached matchers.

#include <array>
#include <string>
#include <typeindex>

#include "engine/ecs/Context.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/IComponent.h"
#include "engine/ecs/Matcher.h"

namespace EcsTest {

using namespace Engine::Ecs;

struct PositionComponent : IComponent {
  int x = 0;
  int y = 0;
};
struct VelocityComponent : IComponent {
  int value = 0;
};
struct KeyComponent : IComponent {
  int value = 0;
};
struct OwnerComponent : IComponent {
  int value = 0;
};
// Carries no data, so one instance can serve all marked entities. The local static is created on
// the first call and lives until the program ends.
struct MarkedComponent : IComponent {
  static MarkedComponent& Shared() {
    static MarkedComponent instance;
    return instance;
  }
};

// Indices run without gaps from 0 to TotalComponents - 1, because they are used directly as array
// positions.
struct TestComponentsLookup {
  static constexpr int Key = 0;
  static constexpr int Marked = 1;
  static constexpr int Owner = 2;
  static constexpr int Position = 3;
  static constexpr int Velocity = 4;
  static constexpr int TotalComponents = 5;
  // Entry i belongs to index i, so Position, with index 3, is the fourth name. A missing name
  // would still compile and leave an empty string at the end.
  static inline const std::array<std::string, TotalComponents> componentNames{"Key", "Marked", "Owner", "Position",
                                                                               "Velocity"};
  // Must keep the same order as the names. Unlike a string, std::type_index has no default value,
  // so a missing entry here does not compile.
  static inline const std::array<std::type_index, TotalComponents> componentTypes{
      typeid(KeyComponent), typeid(MarkedComponent), typeid(OwnerComponent), typeid(PositionComponent),
      typeid(VelocityComponent)};
};

class TestEntity : public Entity {
 public:
  // Writing x or y through this pointer tells no group or collector; ReplacePosition is the way to
  // make a change they notice.
  [[nodiscard]] PositionComponent* position() const {
    return GetComponent<PositionComponent>(TestComponentsLookup::Position);
  }
  [[nodiscard]] bool hasPosition() const { return HasComponent(TestComponentsLookup::Position); }
  // The values are set before AddComponent because that call can raise group events, and a
  // subscriber reading the component must find it filled.
  void AddPosition(int newX, int newY) {
    auto* component = CreateComponent<PositionComponent>(TestComponentsLookup::Position);
    component->x = newX;
    component->y = newY;
    AddComponent(TestComponentsLookup::Position, component);
  }
  // Hands over another component instead of writing to the current one, so that the call counts as
  // a change. The reactive system tests rely on this to have an entity collected again.
  void ReplacePosition(int newX, int newY) {
    auto* component = CreateComponent<PositionComponent>(TestComponentsLookup::Position);
    component->x = newX;
    component->y = newY;
    ReplaceComponent(TestComponentsLookup::Position, component);
  }
  void RemovePosition() { RemoveComponent(TestComponentsLookup::Position); }

  [[nodiscard]] VelocityComponent* velocity() const {
    return GetComponent<VelocityComponent>(TestComponentsLookup::Velocity);
  }
  [[nodiscard]] bool hasVelocity() const { return HasComponent(TestComponentsLookup::Velocity); }
  void AddVelocity(int newValue) {
    auto* component = CreateComponent<VelocityComponent>(TestComponentsLookup::Velocity);
    component->value = newValue;
    AddComponent(TestComponentsLookup::Velocity, component);
  }
  void ReplaceVelocity(int newValue) {
    auto* component = CreateComponent<VelocityComponent>(TestComponentsLookup::Velocity);
    component->value = newValue;
    ReplaceComponent(TestComponentsLookup::Velocity, component);
  }
  void RemoveVelocity() { RemoveComponent(TestComponentsLookup::Velocity); }

  [[nodiscard]] KeyComponent* key() const { return GetComponent<KeyComponent>(TestComponentsLookup::Key); }
  void AddKey(int newValue) {
    auto* component = CreateComponent<KeyComponent>(TestComponentsLookup::Key);
    component->value = newValue;
    AddComponent(TestComponentsLookup::Key, component);
  }
  void ReplaceKey(int newValue) {
    auto* component = CreateComponent<KeyComponent>(TestComponentsLookup::Key);
    component->value = newValue;
    ReplaceComponent(TestComponentsLookup::Key, component);
  }
  void RemoveKey() { RemoveComponent(TestComponentsLookup::Key); }

  void AddOwner(int newValue) {
    auto* component = CreateComponent<OwnerComponent>(TestComponentsLookup::Owner);
    component->value = newValue;
    AddComponent(TestComponentsLookup::Owner, component);
  }
  void ReplaceOwner(int newValue) {
    auto* component = CreateComponent<OwnerComponent>(TestComponentsLookup::Owner);
    component->value = newValue;
    ReplaceComponent(TestComponentsLookup::Owner, component);
  }

  [[nodiscard]] bool isMarked() const { return HasComponent(TestComponentsLookup::Marked); }
  // Shares its name with the query above: without an argument it asks, with one it sets or clears
  // the flag. The shared instance is passed in, so no component is created per entity.
  void isMarked(bool value) { SetFlag(TestComponentsLookup::Marked, MarkedComponent::Shared(), value); }
};

class TestContext : public Context<TestEntity> {
 public:
  // The count agrees with both arrays because they take their length from the same constant.
  TestContext()
      : Context(TestComponentsLookup::TotalComponents, 0,
                ContextInfo{"Test", TestComponentsLookup::componentNames, TestComponentsLookup::componentTypes}) {}
};

struct TestMatcher {
  // The index must lie in 0 to 4, as operator[] does not check it. The returned reference stays
  // valid for the rest of the program.
  static const Matcher& Single(int index) {
    // The lambda runs once, on the first call, and fills the matchers for all indices together;
    // later calls only look one up.
    static const std::array<Matcher, TestComponentsLookup::TotalComponents> matchers = [] {
      std::array<Matcher, TestComponentsLookup::TotalComponents> all;
      for (int i = 0; i < TestComponentsLookup::TotalComponents; ++i) {
        // With the names set, a group on index 3 describes itself as AllOf(Position), the text
        // GroupTest expects in an error; without them it would read AllOf(3).
        all[static_cast<std::size_t>(i)] = AllOf({i}).SetComponentNames(TestComponentsLookup::componentNames);
      }
      return all;
    }();
    return matchers[static_cast<std::size_t>(index)];
  }
  static const Matcher& Key() { return Single(TestComponentsLookup::Key); }
  static const Matcher& Marked() { return Single(TestComponentsLookup::Marked); }
  static const Matcher& Owner() { return Single(TestComponentsLookup::Owner); }
  static const Matcher& Position() { return Single(TestComponentsLookup::Position); }
  static const Matcher& Velocity() { return Single(TestComponentsLookup::Velocity); }
};

}  // namespace EcsTest
