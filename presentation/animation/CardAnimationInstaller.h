#pragma once

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"

namespace Game::Services::CardAnimation {

// What the game scene binds for the card animations: the service, with 10 frames between two deal
// animators and 80 frames of the break, and its two pools, filled when the container is built:
// 15 deal animators under "DeaCardsPool" and one break animator under "SpadeBreakPool", made
// from the card set's templates (the container must hold the card set and the player settings).
class CardAnimationInstaller {
 public:
  static constexpr int DealCardsFrameBetween = 10;
  static constexpr int SpadesBreakDelay = 80;
  static constexpr int DealPoolSize = 15;
  static constexpr int BreakPoolSize = 1;

  CardAnimationInstaller() = delete;
  static void Install(Engine::Di::DiContainer& container, Engine::Core::Engine& engine);
};

}  // namespace Game::Services::CardAnimation
