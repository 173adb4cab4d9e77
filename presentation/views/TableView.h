#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "presentation/types/TableSettings.h"
#include "presentation/views/ObjectView.h"
#include "shell/IInjectable.h"
#include "shell/data/ITableForegroundBase.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Ecs::Views {

// The table: shows the chosen foreground and, when bound, reports the layout of the game from its
// anchors (stack places, foundation places, upper-deck slots, the deck) as the table entity's
// TableSettings, read in world space after the table has taken its place. While the player plays
// left-handed the places are mirrored as they are read: across x = 0 in landscape, z = 0 in
// portrait; rotations are never mirrored.
class TableView final : public ObjectView,
                        public ContainerUtil::InjectMethod<TableView, std::shared_ptr<Shell::ITableForegroundBase>,
                                                           std::shared_ptr<Shell::IPlayerSettingsService>>,
                        public ITextureListener {
 public:
  using Anchors = std::vector<Engine::Core::Handle<Engine::Core::Transform>>;

  TableView() = default;
  TableView(const TableView& other) = delete;  // its anchors are its own object's children
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override;

  void Construct(std::shared_ptr<Shell::ITableForegroundBase> foregrounds,
                 std::shared_ptr<Shell::IPlayerSettingsService> playerSettings);
  void Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) override;
  void OnTexture(GameEntity* entity, std::int32_t value) override;

  // Authored by the template.
  Anchors cardPlaces;
  Anchors foundations;
  Anchors fromDeckPlaces;
  Engine::Core::Handle<Engine::Core::Transform> deckPlace;
  Engine::Core::Handle<Engine::Core::SpriteRenderer> _frontMaterial;

 private:
  [[nodiscard]] bool horiz() const;
  [[nodiscard]] glm::vec3 Invert(const glm::vec3& pos) const;
  [[nodiscard]] Core::Models::TableSettings CreateTableSettings() const;

  std::shared_ptr<Shell::ITableForegroundBase> _tableForegroundBase;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettingsService;
};

}  // namespace Ecs::Views
