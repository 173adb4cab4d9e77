#pragma once

#include "model/generated/GameContext.h"
#include "shell/types/Uid.h"

namespace Ecs::Utils {

// The gamers of the trick game. No gamer entity exists in the solitaire, so the round start's
// resets find nothing.
class EcsGamerUtils {
 public:
  EcsGamerUtils() = delete;

  // Clears Playing, Played and Selected on every gamer.
  static void ResetGamers(GameContext& context);
  // HandMade back to 0 on every gamer.
  static void ClearGamersBidsAndHand(GameContext& context);
  // Selected = (the gamer's uid is gamerUid), for every gamer.
  static void SetGamerSelected(GameContext& context, const ::Utils::Uid& gamerUid);
  [[nodiscard]] static GameEntity* GetSelectedGamer(GameContext& context);
  // The winner of the last trick, else the player.
  [[nodiscard]] static GameEntity* GetFirstPlayCardGamerInTrick(GameContext& context);
};

}  // namespace Ecs::Utils
