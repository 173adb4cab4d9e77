#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/TrickGameTypes.h"
#include "model/generated/Listeners.h"
#include "presentation/views/LinkableUiView.h"
#include "rules/spades/BiddingValue.h"

namespace Ui::Windows {

// One seat's badge of the trick game: the gamer's name, the tricks taken so far, a frame in the
// team's colour and, while it is the gamer's turn, the name and the backlight lit in that colour
// with the team's crystal. Linked to a gamer entity by the gamers panel; the solitaire makes no
// gamer entities, so it never shows.
class GamerElement : public ::Core::Utils::GameLinkableUiView,
                     public IHandMadeListener,
                     public IPlayingListener,
                     public IPlayingRemovedListener,
                     public INameListener {
 public:
  Engine::Ui::Text* textName = nullptr;
  Engine::Ui::Text* textScore = nullptr;
  Engine::Core::SceneObject* imageAvatarFrameBlue = nullptr;
  Engine::Core::SceneObject* imageAvatarFrameRed = nullptr;
  Engine::Core::SceneObject* imageCrystalBlue = nullptr;
  Engine::Core::SceneObject* imageCrystalRed = nullptr;
  Engine::Ui::Image* imageBacklight = nullptr;
  Engine::Ui::Image* imageAvatar = nullptr;

  static constexpr Engine::Core::Color _redCol{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr Engine::Core::Color _blueCol{98.0f / 255.0f, 94.0f / 255.0f, 230.0f / 255.0f, 1.0f};

  // Takes the name's and the backlight's own colours, to return to when the turn passes.
  void Awake() override;

  void OnHandMade(GameEntity* entity, std::int32_t value) override;
  void OnPlaying(GameEntity* entity) override;
  void OnPlayingRemoved(GameEntity* entity) override;
  void OnName(GameEntity* entity, const std::string& value) override;
  // Left from the bidding screens; nothing registers them.
  void OnBidding(GameEntity* entity, const ::Core::Spades::BiddingValue& value);
  void OnAvatar(GameEntity* entity, std::shared_ptr<const Engine::Core::Sprite> sprite);

 protected:
  void OnListen(GameEntity& entity) override;
  void OnUnlisten(GameEntity& entity) override;
  void OnReset() override {}

 private:
  void SetScore(const GameEntity& entity);
  // A gamer without a team lights in red, as any side but blue does, and shows no crystal.
  void SetPlaying(std::optional<ETeamType> side, bool playing);
  void SetFrame(std::optional<ETeamType> side);

  Engine::Core::Color _originalTextColor;
  Engine::Core::Color _originalBacklightColor;
};

}  // namespace Ui::Windows
