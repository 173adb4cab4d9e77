#pragma once

#include <cstdint>
#include <memory>

#include "ads/IInterstitialManager.h"
#include "ads/IRewardVideoManager.h"
#include "analytics/IFirebaseHandler.h"
#include "engine/core/Math.h"
#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/Disposable.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "ui/framework/UiController.h"
#include "ui/windows/hud/InGamePopUpMenuView.h"

namespace Ui::Windows {

// The in-game menu: raises and lowers the bar when the bare table is touched, offers the
// auto-collect button when the rules find the game solved, and turns its buttons into commands
// of the Action context, window openings and, for the magic stick and the shuffle, the paid uses
// kept in the player settings.
class InGamePopUpMenuViewController : public Framework::UiController<InGamePopUpMenuView>,
                                      public Engine::Di::IInitializable,
                                      public Engine::Rx::IDisposable {
 public:
  using Contracts = Engine::Di::Contracts<Framework::IUiController, Engine::Di::IInitializable, Engine::Rx::IDisposable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<InGamePopUpMenuView>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<ActionContext>, std::shared_ptr<Shell::IPlayerSettingsService>,
                                    std::shared_ptr<Engine::Di::SignalBus>, std::shared_ptr<Ads::IRewardVideoManager>,
                                    std::shared_ptr<Ads::IInterstitialManager>, std::shared_ptr<Analytics::IFirebaseHandler>>;

  static constexpr float BarLift = 200.0f;
  static constexpr float BarTime = 0.2f;
  static constexpr float ArrowTime = 0.1f;

  InGamePopUpMenuViewController(std::shared_ptr<InGamePopUpMenuView> view, std::shared_ptr<GameContext> game,
                                std::shared_ptr<ActionContext> action,
                                std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                                std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                std::shared_ptr<Ads::IRewardVideoManager> rewardVideo,
                                std::shared_ptr<Ads::IInterstitialManager> interstitial,
                                std::shared_ptr<Analytics::IFirebaseHandler> firebase);

  void Initialize() override;
  void Dispose() override;

  [[nodiscard]] bool upMenu() const noexcept { return _upMenu; }

 private:
  // Which paid aid a button spends.
  enum class Aid { Shuffle, MagicStick };

  void ToggleMenu();
  void OnAutoCollectButton(bool view);
  void OnAutoCollectClick();
  void OnAid(Aid aid);
  void Credit(Aid aid);
  [[nodiscard]] std::int32_t& CountOf(Aid aid);
  void ShowCount(Aid aid);

  std::shared_ptr<GameContext> _game;
  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::shared_ptr<Ads::IRewardVideoManager> _rewardVideo;
  std::shared_ptr<Ads::IInterstitialManager> _interstitial;  // held for the game's interstitials
  std::shared_ptr<Analytics::IFirebaseHandler> _firebase;

  Engine::Core::Vector3 _startPos{0.0f};
  bool _upMenu = false;
  // Set from an auto-collect click until the rules offer the button again: the button shrinks
  // away for a while and must not raise the collection twice.
  bool _autoCollectClicked = false;
  Engine::Rx::CompositeDisposable _disposables;
  // False once disposed: the ad manager outlives the game scene and may finish a video later.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Ui::Windows
