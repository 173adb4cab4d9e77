/*
 * Shows the state of one card entity through a mesh, a collider, a glow and a sound. Construct has
 * to supply the services before Link, which already reads textures and settings, and Awake has to
 * find the components, since the setters skip those that are absent. Link subscribes to the entity
 * and then pushes its present state through the same private setters that the callbacks use, so a
 * card linked late looks like one that heard every change. The available and carried flags meet in
 * UpdateCollider.
 */
#include "presentation/views/CardView.h"

#include <glm/vec4.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TweenTargets.h"
#include "engine/tween/Tweens.h"
#include "presentation/utils/ScreenAspect.h"

namespace Ecs::Views {

void CardView::Construct(std::shared_ptr<Shell::IQarAudio> audio, std::shared_ptr<Shell::ICardsBase> cardsBase,
                         std::shared_ptr<Shell::IPlayerSettingsService> playerSettings) {
  _qarAudio = std::move(audio);
  _cardsBase = std::move(cardsBase);
  _playerSettingsService = std::move(playerSettings);
}

void CardView::Awake() {
  ObjectView::Awake();
  _collider = sceneObject().GetComponent<Engine::Core::BoxCollider>();
  _renderer = sceneObject().GetComponentInChildren<Engine::Core::MeshRenderer>(true);
  // Without a glow object the sprite handle stays empty, and SetSequence then starts no pulse.
  if (auto* glow = backLight.Get()) _sprite = glow->GetComponent<Engine::Core::SpriteRenderer>();
  // A 1080 by 2400 screen has aspect 0.45 and gets 0.9.
  const float s = Core::Utils::ScreenAspect(engine()) <= 0.5F ? 0.9F : 1.1F;
  transform().localScale(glm::vec3(s));
}

void CardView::OnDestroy() {
  // The pulse repeats without end, so it is stopped here, before the base class takes the view
  // down.
  if (_sequence) _sequence->Kill();
  _sequence.reset();
  ObjectView::OnDestroy();
}

void CardView::Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) {
  ObjectView::Link(entity, context);
  // The cast is unchecked: only a GameEntity may be linked to this view.
  auto& card = static_cast<GameEntity&>(entity);
  Join(card, &GameEntity::AddCardKeyListener, &GameEntity::RemoveCardKeyListener, static_cast<ICardKeyListener*>(this));
  Join(card, &GameEntity::AddFrontUpListener, &GameEntity::RemoveFrontUpListener, static_cast<IFrontUpListener*>(this));
  Join(card, &GameEntity::AddFrontUpRemovedListener, &GameEntity::RemoveFrontUpRemovedListener,
       static_cast<IFrontUpRemovedListener*>(this));
  Join(card, &GameEntity::AddDraggedListener, &GameEntity::RemoveDraggedListener, static_cast<IDraggedListener*>(this));
  Join(card, &GameEntity::AddDraggedRemovedListener, &GameEntity::RemoveDraggedRemovedListener,
       static_cast<IDraggedRemovedListener*>(this));
  Join(card, &GameEntity::AddAvailableListener, &GameEntity::RemoveAvailableListener,
       static_cast<IAvailableListener*>(this));
  Join(card, &GameEntity::AddAvailableRemovedListener, &GameEntity::RemoveAvailableRemovedListener,
       static_cast<IAvailableRemovedListener*>(this));
  Join(card, &GameEntity::AddPlayedListener, &GameEntity::RemovePlayedListener, static_cast<IPlayedListener*>(this));
  Join(card, &GameEntity::AddTextureListener, &GameEntity::RemoveTextureListener, static_cast<ITextureListener*>(this));
  Join(card, &GameEntity::AddBackLightCardListener, &GameEntity::RemoveBackLightCardListener,
       static_cast<IBackLightCardListener*>(this));
  // Listeners hear only later changes, so the present state is applied by hand. The key is guarded
  // because a card may not have one yet. The back needs no call of its own, as SetCardKey sets it
  // from the settings.
  if (card.hasCardKey()) SetCardKey(card.cardKey()->Value);
  SetFrontUp(card.isFrontUp());
  SetDragged(card.isDragged());
  SetAvailable(card.isAvailable());
}

void CardView::OnCardKey(GameEntity* /*entity*/, const Core::Cards::CardKey& value) { SetCardKey(value); }
void CardView::OnFrontUp(GameEntity* /*entity*/) { SetFrontUp(true); }
void CardView::OnFrontUpRemoved(GameEntity* /*entity*/) { SetFrontUp(false); }
void CardView::OnDragged(GameEntity* /*entity*/) { SetDragged(true); }
void CardView::OnDraggedRemoved(GameEntity* /*entity*/) { SetDragged(false); }
void CardView::OnAvailable(GameEntity* /*entity*/) { SetAvailable(true); }
void CardView::OnAvailableRemoved(GameEntity* /*entity*/) { SetAvailable(false); }

void CardView::OnPlayed(GameEntity* entity) {
  _qarAudio->PlayFx(PlaceSound);
  // Clears the flag once the sound has been asked for, so the card is ready to be marked as played
  // again.
  entity->isPlayed(false);
}

void CardView::OnTexture(GameEntity* /*entity*/, std::int32_t value) {
  // The index must lie within the list of backs; a negative value turns into a huge one in the
  // cast.
  if (auto* back = backMaterial()) back->mainTexture = _cardsBase->CardBacks().at(static_cast<std::size_t>(value));
}

void CardView::OnBackLightCard(GameEntity* /*entity*/, bool value) {
  if (auto* glow = backLight.Get()) glow->SetActive(value);
  SetSequence(value);
}

Engine::Core::Material* CardView::frontMaterial() const {
  auto* renderer = _renderer.Get();
  return renderer != nullptr && !renderer->materials().empty() ? &renderer->materials()[0] : nullptr;
}

Engine::Core::Material* CardView::backMaterial() const {
  auto* renderer = _renderer.Get();
  // Material 0 is the face and material 1 the back, so a mesh with a single material has no back
  // to change.
  return renderer != nullptr && renderer->materials().size() > 1 ? &renderer->materials()[1] : nullptr;
}

void CardView::SetCardKey(const Core::Cards::CardKey& value) {
  if (auto* front = frontMaterial()) front->mainTexture = _cardsBase->GetCardTexture(value.Rank, value.Suit);
  const auto index = static_cast<std::size_t>(_playerSettingsService->Settings()->CardBackTextureIndex);
  if (auto* back = backMaterial()) back->mainTexture = _cardsBase->CardBacks().at(index);
}

void CardView::SetFrontUp(bool value) {
  // Only z tells the sides apart, 180 for face up and 0 for face down. Outside landscape the card
  // is also turned -90 about y.
  const glm::vec3 angles(0.0F, horiz() ? 0.0F : -90.0F, value ? 180.0F : 0.0F);
  Engine::Tween::LocalRotate(Engine::Core::TweenTargets::Of(transform()), angles, FlipDuration,
                             Engine::Tween::RotateMode::Shortest);
}

void CardView::SetDragged(bool val) {
  _dragged = val;
  UpdateCollider();
}

void CardView::SetAvailable(bool val) {
  _available = val;
  if (auto* front = frontMaterial()) front->color = val ? Engine::Core::Color{} : notAvailableColor;
  UpdateCollider();
}

// Both writers decide together: whichever call comes last, a closed or carried card stays untouched.
void CardView::UpdateCollider() {
  if (auto* collider = _collider.Get()) collider->enabled(_available && !_dragged);
}

void CardView::SetSequence(bool value) {
  // The old pulse is ended first, so two never drive the same sprite.
  if (_sequence) _sequence->Kill();
  _sequence.reset();
  auto* sprite = _sprite.Get();
  if (!value || sprite == nullptr) return;
  const Engine::Core::Color base = sprite->color();
  const glm::vec4 baseColor(base.r, base.g, base.b, base.a);
  // Only alpha differs between the two colours, so the glow brightens for 0.9 and fades back for
  // 0.9, a cycle of 1.8, until the sequence is killed.
  const glm::vec4 litColor(base.r, base.g, base.b, 1.0F);
  const auto target = Engine::Core::TweenTargets::ColorOf(*sprite);
  _sequence = Engine::Tween::Sequence::Create();
  _sequence->Append(Engine::Tween::Color(target, litColor, PulseHalfPeriod))
      .Append(Engine::Tween::Color(target, baseColor, PulseHalfPeriod));
  _sequence->SetLoops(-1);
}

bool CardView::horiz() const { return Shell::IsLandscape(_playerSettingsService->Settings()->OrientationType); }

}  // namespace Ecs::Views
