/*
 * Declares the win screen, whose one button leads to the next deal. The window adds the
 * controller, which gets the view and the game services injected, fills the texts when shown and
 * turns a click into a restart request. Landscape and portrait use the same view type, built from
 * different templates.
 */
#pragma once

#include <memory>
#include <string>

#include "ads/IInterstitialManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "shell/audio/IQarAudio.h"
#include "shell/save/ISaverGameService.h"
#include "ui/framework/UiController.h"
#include "ui/framework/UiView.h"
#include "ui/framework/WindowBase.h"

namespace Ui::Windows {

// The win screen: the won game's time and moves beside the records.
class ScoreView : public Framework::UiView {
 public:
  Engine::Ui::Text* quelonCards = nullptr;
  // Texts for the won game and the records, built empty by BuildScore; OnShow overwrites those it
  // has a record for.
  Engine::Ui::Text* time = nullptr;
  Engine::Ui::Text* bestTime = nullptr;
  Engine::Ui::Text* moves = nullptr;
  Engine::Ui::Text* bestMoves = nullptr;
  Engine::Ui::Text* wins = nullptr;
  Engine::Ui::Text* defeats = nullptr;
  Engine::Core::SceneObject* handBack = nullptr;
  // Dark cover over the screen, kept inactive by Initialize and OnHide; it may be null.
  Engine::Core::SceneObject* mask = nullptr;
  Engine::Ui::Button* next = nullptr;
};

class ScoreViewController : public Framework::UiController<ScoreView>, public Engine::Di::IInitializable {
 public:
  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ScoreView>, std::shared_ptr<GameContext>, std::shared_ptr<ActionContext>,
                                    std::shared_ptr<Shell::IQarAudio>, std::shared_ptr<Ads::IInterstitialManager>,
                                    std::shared_ptr<Engine::Di::SignalBus>, std::shared_ptr<Shell::ISaverGameService>>;
  // Takes its arguments in the order of the Inject list, so a reordering has to be made in both
  // places.
  ScoreViewController(std::shared_ptr<ScoreView> view, std::shared_ptr<GameContext> game,
                      std::shared_ptr<ActionContext> action, std::shared_ptr<Shell::IQarAudio> audio,
                      std::shared_ptr<Ads::IInterstitialManager> interstitial,
                      std::shared_ptr<Engine::Di::SignalBus> signalBus,
                      std::shared_ptr<Shell::ISaverGameService> saverGame);

  void Initialize() override;

 protected:
  void OnShow() override;
  // Puts the mask back to inactive, so its state doesn't carry over to the next showing.
  void OnHide() override;

 private:
  // Called through the view's close latch, since it leaves the window.
  void Next();

  std::shared_ptr<GameContext> _game;
  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<Shell::IQarAudio> _audio;
  std::shared_ptr<Ads::IInterstitialManager> _interstitial;
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::shared_ptr<Shell::ISaverGameService> _saverGame;
};

// Not marked IPopUp, unlike the rating and statistics windows.
class ScoreWindow : public Framework::WindowBase {
 public:
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::DiContainer>>;
  explicit ScoreWindow(std::shared_ptr<Engine::Di::DiContainer> container) : WindowBase(std::move(container)) {}
  [[nodiscard]] std::string Name() const override { return "Score"; }

 protected:
  void AddControllers() override { AddController<ScoreViewController>(); }
};

}  // namespace Ui::Windows
