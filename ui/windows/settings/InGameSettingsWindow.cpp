/*
 * Ties the in-game settings panel to the player's settings record, the audio and the game's pause.
 * Initialize fills the widgets from the record and subscribes their handlers; OnShow pauses the
 * game before the panel appears. A moved slider reaches the audio at once, but its value waits in
 * _musicValue or _soundsValue until KeepVolumes copies both into the record. A left-hand click and
 * leaving both save that record, while the orientation button leaves the saving to the pop-up it
 * opens, which reports back through SignalToggleOrientationOn.
 */
#include "ui/windows/settings/InGameSettingsWindow.h"

#include "shell/GameSignals.h"
#include "ui/framework/SignalExtensions.h"
#include "ui/windows/score/StatisticWindow.h"
#include "ui/windows/settings/OrientationPopUpWindow.h"

namespace Ui::Windows {

void InGameSettingsView::SetOrientation(bool on) {
  // Toggle takes no target state, so it must run just when the switch really changes; without this
  // return a repeated signal would flip the picture away from the state it stands for.
  if (!horizontalOrientation || horizontalOrientation->isOn() == on) return;
  horizontalOrientation->isOn(on);
  if (horizontalTransition) horizontalTransition->Toggle();
}

void InGameSettingsView::SetLeftHand(bool on) {
  if (leftHand && leftHand->isOn() != on) leftHand->isOn(on);
}

// The action context is copied into _action because _pause takes the argument itself by move.
// _pause is also built from the member _signalBus, so it must stay declared after it.
InGameSettingsViewController::InGameSettingsViewController(std::shared_ptr<InGameSettingsView> view,
                                                           std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                                                           std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                                           std::shared_ptr<Shell::IQarAudio> audio,
                                                           std::shared_ptr<GameContext> game,
                                                           std::shared_ptr<ActionContext> action)
    : UiController<InGameSettingsView>(std::move(view)),
      _playerSettings(std::move(playerSettings)),
      _signalBus(std::move(signalBus)),
      _audio(std::move(audio)),
      _action(action),
      _pause(std::move(game), std::move(action), _signalBus) {}

void InGameSettingsViewController::Initialize() {
  auto settings = _playerSettings->Settings();
  const bool horizontal = Dialogs::IsHorizontal(*_playerSettings);
  if (View->music) View->music->value(settings->MusicVolume);
  if (View->sounds) View->sounds->value(settings->SoundFxVolume);
  if (View->horizontalOrientation) View->horizontalOrientation->isOn(horizontal);
  if (View->leftHand) View->leftHand->isOn(settings->LeftHandMode);

  if (View->music)
    (void)View->music->OnValueChangedAsObservable().Subscribe([this](const float& value) {
      _audio->SetMusicVolume(value);
      _musicValue = value;
    });
  if (View->sounds)
    (void)View->sounds->OnValueChangedAsObservable().Subscribe([this](const float& value) {
      _audio->SetFxAndUiVolume(value);
      _soundsValue = value;
    });

  // The exit button, the background and the orientation button share the view's one close latch;
  // the left-hand switch and the statistics button subscribe without it.
  auto& latch = View->CloseLatch();
  if (View->exit) (void)View->exit->onClick().Subscribe(latch.Guard([this] { Exit(); }));
  if (View->backGround) (void)View->backGround->onClick().Subscribe(latch.Guard([this] { Exit(); }));
  if (View->horizontalButton)
    (void)View->horizontalButton->onClick().Subscribe(latch.Guard([this] { Orientation(); }));
  if (View->leftHand)
    (void)View->leftHand->onClick().Subscribe(
        [this, toggle = View->leftHand](const Engine::Rx::Unit&) { LeftHand(toggle->isOn()); });
  if (View->stats)
    (void)View->stats->onClick().Subscribe([bus = _signalBus](const Engine::Rx::Unit&) {
      Framework::SignalExtensions::OpenWindow<StatisticWindow>(*bus, Framework::EWindowLayer::Local);
    });

  View->SetScale(Dialogs::OrientationScale(*_playerSettings, PortraitScale));

  // The bus is shared beyond this window, so this subscription is kept for Dispose to end; the
  // handles of the widget subscriptions are dropped.
  _subscriptions.Add(_signalBus->Subscribe<Shell::Signals::SignalToggleOrientationOn>(
      [view = View](const Shell::Signals::SignalToggleOrientationOn& signal) { view->SetOrientation(signal.IsOn); }));
}

void InGameSettingsViewController::OnShow() {
  _pause.Pause();
  View->ShowPanel();
}

void InGameSettingsViewController::KeepVolumes() {
  auto settings = _playerSettings->Settings();
  settings->MusicVolume = _musicValue;
  settings->MusicOn = true;
  settings->SoundFxVolume = _soundsValue;
  settings->SoundFxOn = true;
}

void InGameSettingsViewController::LeftHand(bool value) {
  // The new entity carries the value into the action context; the record below keeps it for later.
  // The volumes go along, so one save covers both.
  _action->CreateEntity()->AddLeftHand(value);
  auto settings = _playerSettings->Settings();
  settings->LeftHandMode = value;
  KeepVolumes();
  _playerSettings->SaveSettings(settings);
}

void InGameSettingsViewController::Orientation() {
  // The pop-up's confirmation saves the record.
  KeepVolumes();
  Framework::SignalExtensions::OpenWindow<OrientationPopUpWindow>(*_signalBus, Framework::EWindowLayer::Local);
}

void InGameSettingsViewController::Exit() {
  // The steps run from Close's callback, in this order: the volumes must be in the record before
  // it is saved, and the pause ends before the window is taken back. Saving Settings() works
  // because KeepVolumes has just written to that same shared record.
  View->Close([this] {
    KeepVolumes();
    _playerSettings->SaveSettings(_playerSettings->Settings());
    _pause.Resume();
    Framework::SignalExtensions::BackWindow(*_signalBus, Framework::EWindowLayer::Local);
  });
}

}  // namespace Ui::Windows
