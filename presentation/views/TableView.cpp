/*
 * Shows the table's foreground picture and writes the layout of the places into the table entity.
 * Construct has to run before Link, which reads the player settings for both. The layout is
 * computed once, at binding, so a later change of hand or orientation does not alter the stored
 * places; the picture follows later texture events through OnTexture.
 */
#include "presentation/views/TableView.h"

#include <stdexcept>

namespace Ecs::Views {

std::shared_ptr<Engine::Core::Component> TableView::Clone() const {
  // The anchors of a copied table would point at the original's children.
  throw std::logic_error("[TableView] A table is built from its template, not copied");
}

void TableView::Construct(std::shared_ptr<Shell::ITableForegroundBase> foregrounds,
                          std::shared_ptr<Shell::IPlayerSettingsService> playerSettings) {
  _tableForegroundBase = std::move(foregrounds);
  _playerSettingsService = std::move(playerSettings);
}

void TableView::Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) {
  ObjectView::Link(entity, context);
  auto& table = static_cast<GameEntity&>(entity);
  table.AddTableSettings(CreateTableSettings());
  Join(table, &GameEntity::AddTextureListener, &GameEntity::RemoveTextureListener, static_cast<ITextureListener*>(this));
  // Shows the saved picture at once, without waiting for a texture event.
  OnTexture(&table, _playerSettingsService->Settings()->TableForegroundIndex);
}

void TableView::OnTexture(GameEntity* /*entity*/, std::int32_t value) {
  const auto& pictures = _tableForegroundBase->TableForegrounds();
  // A negative index turns into a huge one in the cast, so at throws for it just as for one past
  // the end.
  if (auto* front = _frontMaterial.Get()) front->sprite(pictures.at(static_cast<std::size_t>(value)));
}

bool TableView::horiz() const { return Shell::IsLandscape(_playerSettingsService->Settings()->OrientationType); }

glm::vec3 TableView::Invert(const glm::vec3& pos) const {
  // For example, (3, 0, 2) becomes (-3, 0, 2) in landscape and (3, 0, -2) in portrait.
  return horiz() ? glm::vec3(-pos.x, pos.y, pos.z) : glm::vec3(pos.x, pos.y, -pos.z);
}

Core::Models::TableSettings TableView::CreateTableSettings() const {
  const bool leftHand = _playerSettingsService->Settings()->LeftHandMode;
  const auto place = [&](const Engine::Core::Handle<Engine::Core::Transform>& anchor) {
    // The template must have set the anchor by now: the handle is dereferenced without a null
    // test.
    const Engine::Core::Transform& t = *anchor;
    return Core::Utils::TransformInfo(leftHand ? Invert(t.position()) : t.position(), t.rotation());
  };
  const auto places = [&](const Anchors& anchors) {
    auto list = std::make_shared<Core::Models::TransformList>();
    // Keeps the order of the anchors, so entry n of the list is anchor n of the template.
    for (const auto& anchor : anchors) list->push_back(place(anchor));
    return list;
  };
  Core::Models::TableSettings settings;
  settings.CardPlaces = places(cardPlaces);
  settings.Foundations = places(foundations);
  settings.FromDeckPlaces = places(fromDeckPlaces);
  settings.DeckPlace = place(deckPlace);
  // Never read; set explicitly to the all-zero place, rotation (0, 0, 0, 0) included.
  settings.UnderDeck = Core::Utils::TransformInfo(glm::vec3(0.0F), glm::quat(0.0F, 0.0F, 0.0F, 0.0F));
  return settings;
}

}  // namespace Ecs::Views
