#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ecs/Event.h"
#include "presentation/types/ILinkable.h"
#include "presentation/types/TableSettings.h"
#include "shell/settings/IPlayerSettingsService.h"

// Views that behave towards their entities as the table's views do, until the presentation builds
// the real ones: an object view adds its Transform to the entity and shows the entity's place at
// once, and removes its object when the entity is destroyed; the table view also adds the table
// layout.
namespace RulesSupport {

class TestObjectView : public Engine::Core::Behaviour, public Ecs::Views::Linkable::ILinkable {
 public:
  [[nodiscard]] int Hash() const override { return GetInstanceID(); }
  [[nodiscard]] Engine::Core::Transform* Transform() const override { return &transform(); }
  [[nodiscard]] int EngineInstanceId() const override { return sceneObject().GetInstanceID(); }
  void Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) override;

  // A copy is linked to nothing.
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return std::make_shared<TestObjectView>(); }

  void OnDestroy() override;
  // Follows its entity once a frame after the game's systems, as the views' listeners do: the
  // object moves to a new Position (a carried card, whose Position stays, rides on its lead card's
  // transform) and a Played sound is taken as played.
  void LateUpdate() override;

  // How many times the view was linked.
  int links = 0;

 protected:
  Engine::Ecs::Entity* _entity = nullptr;

 private:
  std::optional<glm::vec3> _shown;
  Engine::Ecs::SubscriptionId _subscription = 0;
};

// A card's collider is on exactly while the card is Available and not Dragged, so closed cards
// cannot be touched and a release finds what lies under carried cards.
class TestCardView final : public TestObjectView {
 public:
  // A card is touchable as it is from the moment it is linked, not only from its first late update.
  void Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) override;
  void LateUpdate() override;
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return std::make_shared<TestCardView>(); }

 private:
  void FollowTouchable();
};

// The layout is read with the left-hand mode in force when the table is linked: while it is on,
// every place is mirrored (rotations never are), so a table set up left-handed needs no switch.
class TestTableView final : public TestObjectView {
 public:
  TestTableView(Core::Models::TableSettings layout, std::shared_ptr<Shell::IPlayerSettingsService> settings)
      : _layout(std::move(layout)), _settings(std::move(settings)) {}
  void Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) override;

  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
    return std::make_shared<TestTableView>(_layout, _settings);
  }

 private:
  Core::Models::TableSettings _layout;
  std::shared_ptr<Shell::IPlayerSettingsService> _settings;
};

}  // namespace RulesSupport
