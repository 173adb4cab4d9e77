/*
 * Carries the game's result entity to the score texts: the controller links the view to it, the
 * view draws any result already present and then redraws on each event.
 */
#include "ui/windows/leftover/InGameResultViewController.h"

#include <string>

#include "model/generated/GameEntity.h"

namespace Ui::Windows {

namespace {

// Totals and texts are checked separately, so one missing text does not stop the other from being
// filled.
void ShowTeam(const std::shared_ptr<::Core::Spades::Score::TeamGameTotalScore>& team, Engine::Ui::Text* points,
              Engine::Ui::Text* bags) {
  if (!team) return;
  if (points) points->text(std::to_string(team->GamePoints));
  if (bags) bags->text(std::to_string(team->GameBags));
}

}  // namespace

void InGameResultView::OnListen(GameEntity& entity) {
  Join(entity, &GameEntity::AddGameResultListener, &GameEntity::RemoveGameResultListener,
       static_cast<IGameResultListener*>(this));
  if (entity.hasGameResult()) OnGameResult(&entity, entity.gameResult()->Value);
}

void InGameResultView::OnUnlisten(GameEntity& entity) {
  entity.RemoveGameResultListener(static_cast<IGameResultListener*>(this), true);
}

void InGameResultView::OnGameResult(GameEntity* /*entity*/,
                                    const std::shared_ptr<::Core::Spades::Score::GameResult>& value) {
  if (!value) return;
  // The friendly team fills the first row and the opposite team the second, whatever their
  // colours.
  ShowTeam(value->FriendlyTeamGameTotalScore, textPointsTeam1, textBagsTeam1);
  ShowTeam(value->OppositeTeamGameTotalScore, textPointsTeam2, textBagsTeam2);
}

void InGameResultViewController::Initialize() {
  // The lookup happens once per call, so a result entity created later is not linked until
  // Initialize runs again.
  GameEntity* result = _game->gameResultEntity();
  if (result == nullptr) return;
  View->Link(*result, _game->contextInfo());
}

}  // namespace Ui::Windows
