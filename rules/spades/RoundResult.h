#pragma once

#include <memory>

#include "rules/spades/GamerRoundResult.h"
#include "rules/spades/TeamRoundResult.h"

namespace Core::Spades::Score {

// The value of the Game component RoundResult, which nothing in the solitaire sets.
class RoundResult {
 public:
  std::shared_ptr<GamerRoundResult> TeammateRoundResult;
  std::shared_ptr<GamerRoundResult> OppositeGamer1RoundResult;
  std::shared_ptr<GamerRoundResult> PlayerRoundResult;
  std::shared_ptr<GamerRoundResult> OppositeGamer2RoundResult;
  std::shared_ptr<TeamRoundResult> FriendlyTeamRoundResult;
  std::shared_ptr<TeamRoundResult> OppositeTeamRoundResult;
};

}  // namespace Core::Spades::Score
