/*
 * Paints one gamer's state onto a badge. Listening to an entity draws score, turn, frame and name
 * at once from its present components; after that, the hand and turn events repaint just their own
 * part. The handlers work through SetScore and SetPlaying, so the first drawing and the later ones
 * follow the same path.
 */
#include "ui/windows/leftover/GamerElement.h"

#include "model/generated/GameEntity.h"

namespace Ui::Windows {

namespace {

// An empty optional equals neither team, so a gamer without one matches no frame or crystal in the
// comparisons below.
std::optional<ETeamType> SideOf(const GameEntity& entity) {
  if (!entity.hasTeam()) return std::nullopt;
  return entity.team()->Value;
}

void SetActive(Engine::Core::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// Must run after the text and backlight are assigned and before SetPlaying first recolours them;
// taken later, a lit colour would be saved as the resting one.
void GamerElement::Awake() {
  if (textName) _originalTextColor = textName->color();
  if (imageBacklight) _originalBacklightColor = imageBacklight->color();
}

void GamerElement::OnListen(GameEntity& entity) {
  Join(entity, &GameEntity::AddHandMadeListener, &GameEntity::RemoveHandMadeListener,
       static_cast<IHandMadeListener*>(this));
  Join(entity, &GameEntity::AddPlayingListener, &GameEntity::RemovePlayingListener,
       static_cast<IPlayingListener*>(this));
  Join(entity, &GameEntity::AddPlayingRemovedListener, &GameEntity::RemovePlayingRemovedListener,
       static_cast<IPlayingRemovedListener*>(this));
  // Events tell of later changes, so what the entity already holds is drawn here.
  SetScore(entity);
  SetPlaying(SideOf(entity), entity.isPlaying());
  SetFrame(SideOf(entity));
  if (entity.hasName()) OnName(&entity, entity.name()->Value);
}

void GamerElement::OnUnlisten(GameEntity& entity) {
  // Each listener base has its own address within this object, so the casts must name the same
  // bases as in OnListen.
  entity.RemoveHandMadeListener(static_cast<IHandMadeListener*>(this), true);
  entity.RemovePlayingListener(static_cast<IPlayingListener*>(this), true);
  entity.RemovePlayingRemovedListener(static_cast<IPlayingRemovedListener*>(this), true);
}

void GamerElement::OnHandMade(GameEntity* entity, std::int32_t /*value*/) {
  if (entity) SetScore(*entity);
}

void GamerElement::OnBidding(GameEntity* entity, const ::Core::Spades::BiddingValue& /*value*/) {
  if (entity) SetScore(*entity);
}

void GamerElement::OnPlaying(GameEntity* entity) {
  if (entity) SetPlaying(SideOf(*entity), true);
}

void GamerElement::OnPlayingRemoved(GameEntity* entity) {
  if (entity) SetPlaying(SideOf(*entity), false);
}

void GamerElement::OnName(GameEntity* /*entity*/, const std::string& value) {
  if (textName) textName->text(value);
}

void GamerElement::OnAvatar(GameEntity* /*entity*/, std::shared_ptr<const Engine::Core::Sprite> sprite) {
  if (imageAvatar) imageAvatar->sprite(std::move(sprite));
}

void GamerElement::SetScore(const GameEntity& entity) {
  // A gamer who has no tricks recorded yet shows "(0)".
  const std::int32_t tricks = entity.hasHandMade() ? entity.handMade()->Value : 0;
  if (textScore) textScore->text("(" + std::to_string(tricks) + ")");
}

void GamerElement::SetPlaying(std::optional<ETeamType> side, bool playing) {
  const Engine::Core::Color& lit = side == ETeamType::Blue ? _blueCol : _redCol;
  if (textName) textName->color(playing ? lit : _originalTextColor);
  if (imageBacklight) imageBacklight->color(playing ? lit : _originalBacklightColor);
  SetActive(imageCrystalBlue, playing && side == ETeamType::Blue);
  SetActive(imageCrystalRed, playing && side == ETeamType::Red);
}

void GamerElement::SetFrame(std::optional<ETeamType> side) {
  SetActive(imageAvatarFrameBlue, side == ETeamType::Blue);
  SetActive(imageAvatarFrameRed, side == ETeamType::Red);
}

}  // namespace Ui::Windows
