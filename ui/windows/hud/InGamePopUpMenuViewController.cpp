/*
 * Turns presses of the game menu's buttons into opened windows and action entities, and slides the
 * bar up and down. Initialize fits the bar, remembers its resting place in _startPos and then
 * subscribes; what follows runs from those handlers until Dispose ends them. Both aids share one
 * path: OnAid checks that the aid can be used, then spends a use or shows a reward video. Their
 * counts live in the player's settings record, and each change is saved and then shown.
 */
#include "ui/windows/hud/InGamePopUpMenuViewController.h"

#include <string>

#include "ads/AdRequest.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TweenTargets.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "model/generated/ActionEntity.h"
#include "rules/utils/GameExtensions.h"
#include "shell/GameSignals.h"
#include "ui/framework/SignalExtensions.h"
#include "ui/windows/notices/BlockScreenWindow.h"
#include "ui/windows/notices/CantUseWindow.h"

namespace Ui::Windows {

// The menu's other windows; opening one needs only its declaration.
class NewGamePopUpWindow;
class InGameSettingsWindow;
class ThemesWindow;

namespace {

using Framework::EWindowLayer;
using Framework::SignalExtensions;

template <class F>
void OnClick(Engine::Ui::Button* button, Engine::Rx::CompositeDisposable& disposables, F handler) {
  if (!button) return;
  // The handler is copied into the subscription, and the subscription belongs to disposables, so
  // disposing of those ends it.
  disposables.Add(button->onClick().Subscribe([handler](const Engine::Rx::Unit&) { handler(); }));
}

}  // namespace

InGamePopUpMenuViewController::InGamePopUpMenuViewController(
    std::shared_ptr<InGamePopUpMenuView> view, std::shared_ptr<GameContext> game, std::shared_ptr<ActionContext> action,
    std::shared_ptr<Shell::IPlayerSettingsService> playerSettings, std::shared_ptr<Engine::Di::SignalBus> signalBus,
    std::shared_ptr<Ads::IRewardVideoManager> rewardVideo, std::shared_ptr<Ads::IInterstitialManager> interstitial,
    std::shared_ptr<Analytics::IFirebaseHandler> firebase)
    : UiController<InGamePopUpMenuView>(std::move(view)),
      _game(std::move(game)),
      _action(std::move(action)),
      _playerSettings(std::move(playerSettings)),
      _signalBus(std::move(signalBus)),
      _rewardVideo(std::move(rewardVideo)),
      _interstitial(std::move(interstitial)),
      _firebase(std::move(firebase)) {}

void InGamePopUpMenuViewController::Initialize() {
  if (View->ButtonsRoot) {
    // Laid out for the screen as it is now: the host may have sized the screen since the canvas
    // last did its layout, and the bar's slides are made from this place.
    if (auto* canvas = View->ButtonsRoot->sceneObject().GetComponentInParent<Engine::Ui::Canvas>()) canvas->Refresh();
    View->FitBar(BarLift);
    // Read only after FitBar, which moves the bar under the bottom edge. ToggleMenu slides between
    // this point and BarLift above it, so an earlier reading would send the bar to the wrong
    // place.
    _startPos = View->ButtonsRoot->transform().position();
  }
  View->sceneObject().SetActive(false);
  _disposables.Add(_signalBus->Subscribe<Shell::Signals::SignalOpenInGameMenu>([this] { ToggleMenu(); }));

  OnClick(View->NewGameButton, _disposables,
          [this] { SignalExtensions::OpenWindow<NewGamePopUpWindow>(*_signalBus, EWindowLayer::Local); });
  OnClick(View->SettingsButton, _disposables, [this] {
    _firebase->MenuStart();
    SignalExtensions::OpenWindow<InGameSettingsWindow>(*_signalBus, EWindowLayer::Local);
  });
  OnClick(View->HelpButton, _disposables, [this] {
    _firebase->HintButton();
    _action->CreateEntity()->AddHint(true);
  });
  OnClick(View->UndoButton, _disposables, [this] { _action->CreateEntity()->isUndoStep(true); });
  OnClick(View->AutoCollect, _disposables, [this] { OnAutoCollectClick(); });
  OnClick(View->AlmanacButton, _disposables,
          [this] { SignalExtensions::OpenWindow<ThemesWindow>(*_signalBus, EWindowLayer::Local); });
  OnClick(View->Shuffle, _disposables, [this] { OnAid(Aid::Shuffle); });
  OnClick(View->Stick, _disposables, [this] { OnAid(Aid::MagicStick); });

  _disposables.Add(_signalBus->Subscribe<Shell::Signals::SignalOpenAutoCollectButton>(
      [this](const Shell::Signals::SignalOpenAutoCollectButton& signal) { OnAutoCollectButton(signal.View); }));

  // The template builds both badges with a fixed "0"; this puts the stored counts in their place.
  ShowCount(Aid::Shuffle);
  ShowCount(Aid::MagicStick);
}

// The reward video's callback is not among _disposables and may still come after this, so the flag
// is what stops it from crediting a use.
void InGamePopUpMenuViewController::Dispose() {
  *_alive = false;
  _disposables.Dispose();
}

void InGamePopUpMenuViewController::ToggleMenu() {
  _upMenu = !_upMenu;
  // The target is worked out from _startPos and not from where the bar is now, so toggling in the
  // middle of a slide adds no drift.
  const Engine::Core::Vector3 end =
      _upMenu ? Engine::Core::Vector3(_startPos.x, _startPos.y + BarLift, 0.0f) : _startPos;
  // The template turns its ">" by 90 degrees, which points it up. At -90 it points down, the way a
  // raised bar will go.
  const float angle = _upMenu ? -90.0f : 90.0f;
  // A toggle during the previous one's slide takes over from where the bar and arrow are.
  if (View->ButtonsRoot) {
    auto bar = Engine::Core::TweenTargets::Of(View->ButtonsRoot->transform());
    // Without this the previous slide would go on writing the same position as the new one.
    Engine::Tween::Kill(bar.get());
    Engine::Tween::Move(bar, end, BarTime, true);
  }
  if (View->tapToUpToggle) {
    auto arrow = Engine::Core::TweenTargets::Of(View->tapToUpToggle->transform());
    Engine::Tween::Kill(arrow.get());
    Engine::Tween::LocalRotate(arrow, Engine::Core::Vector3(0.0f, 0.0f, angle), ArrowTime);
  }
}

void InGamePopUpMenuViewController::OnAutoCollectButton(bool view) {
  // Only a new offer makes the button answer again; hiding it leaves the flag as it was.
  if (view) _autoCollectClicked = false;
  View->AutoCollectOpen(view);
}

void InGamePopUpMenuViewController::OnAutoCollectClick() {
  // The button stays active while it shrinks, so a second press in that time would otherwise
  // create a second AutoCollect command.
  if (_autoCollectClicked) return;
  _autoCollectClicked = true;
  // The command is created when the shrink ends, not at the press. The callback holds the action
  // context itself instead of this, so it does not depend on the controller still being there.
  View->AutoCollectOpen(false, [action = _action] { action->CreateEntity()->isAutoCollect(true); });
}

void InGamePopUpMenuViewController::OnAid(Aid aid) {
  const bool available = aid == Aid::Shuffle ? Ecs::Utils::GameExtensions::GetShuffleAvailable(*_game)
                                             : Ecs::Utils::GameExtensions::GetStickAvailabe(*_game);
  // Tested before the count, so an aid that cannot be used now costs neither a use nor a video.
  if (!available) {
    SignalExtensions::OpenWindow<CantUseWindow>(*_signalBus, EWindowLayer::Local);
    return;
  }
  if (CountOf(aid) > 0) {
    SignalExtensions::OpenWindow<BlockScreenWindow>(*_signalBus, EWindowLayer::Local);
    // CountOf gives a reference into the settings record, so the decrement is in the record before
    // the save below. With one use left, the badge goes to 0 and the next press leads to a video.
    --CountOf(aid);
    _playerSettings->SaveSettings(_playerSettings->Settings());
    ShowCount(aid);
    ActionEntity* command = _action->CreateEntity();
    if (aid == Aid::Shuffle) command->isShuffle(true);
    else command->isMagicStick(true);
    return;
  }
  // The earned use is spent by the next press; a video started by the other button takes the
  // reward over, so only the button pressed last is credited.
  _rewardVideo->Complete([this, aid, alive = _alive] {
    // The flag is captured apart from this, so it can be read before any member is touched.
    if (*alive) Credit(aid);
  });
  // The callback is set before the video is shown, so it is in place whenever the reward comes.
  _rewardVideo->Show(std::make_shared<Ads::AdRequest>());
}

void InGamePopUpMenuViewController::Credit(Aid aid) {
  // Only the count goes up, from 0 to 1 after a first video; no command is created here.
  ++CountOf(aid);
  _playerSettings->SaveSettings(_playerSettings->Settings());
  ShowCount(aid);
}

std::int32_t& InGamePopUpMenuViewController::CountOf(Aid aid) {
  // The service keeps the record it hands out; changes to it are what the next save stores.
  Shell::PlayerSettings& settings = *_playerSettings->Settings();
  // The reference is meant for immediate use and not for keeping. The record has to exist by the
  // time Initialize shows the counts, since this reads straight through it.
  return aid == Aid::Shuffle ? settings.ShuffleCount : settings.StickCount;
}

void InGamePopUpMenuViewController::ShowCount(Aid aid) {
  Engine::Ui::Text* text = aid == Aid::Shuffle ? View->ShuffleCount : View->StickCount;
  if (text) text->text(std::to_string(CountOf(aid)));
}

}  // namespace Ui::Windows
