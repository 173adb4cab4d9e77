#pragma once

#include <memory>

#include "engine/di/Contracts.h"
#include "engine/ui/Text.h"
#include "model/generated/GameContext.h"
#include "model/generated/Listeners.h"
#include "presentation/views/LinkableUiView.h"
#include "rules/spades/GameResult.h"
#include "ui/framework/UiController.h"
#include "utils/IUiInitializable.h"

namespace Ui::Windows {

// The trick game's running team score: the points and the bags of the player's team and of the
// other one, redrawn from every game-result event.
class InGameResultView : public ::Core::Utils::GameLinkableUiView, public IGameResultListener {
 public:
  Engine::Ui::Text* textPointsTeam1 = nullptr;
  Engine::Ui::Text* textBagsTeam1 = nullptr;
  Engine::Ui::Text* textPointsTeam2 = nullptr;
  Engine::Ui::Text* textBagsTeam2 = nullptr;

  // A team whose totals are missing keeps the figures it shows.
  void OnGameResult(GameEntity* entity, const std::shared_ptr<::Core::Spades::Score::GameResult>& value) override;

 protected:
  void OnListen(GameEntity& entity) override;
  void OnUnlisten(GameEntity& entity) override;
  void OnReset() override {}
};

// Links the team score to the game's result at the game's start.
class InGameResultViewController : public Framework::UiController<InGameResultView>, public ::Utils::IUiInitializable {
 public:
  using Contracts = Engine::Di::Contracts<Framework::IUiController, ::Utils::IUiInitializable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<InGameResultView>, std::shared_ptr<GameContext>>;
  InGameResultViewController(std::shared_ptr<InGameResultView> view, std::shared_ptr<GameContext> game)
      : UiController(std::move(view)), _game(std::move(game)) {}

  // Nothing to link while the game has no result.
  void Initialize() override;

 private:
  std::shared_ptr<GameContext> _game;
};

}  // namespace Ui::Windows
