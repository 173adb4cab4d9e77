/*
 * Shows the records and resets them. ShowStats reads both records from the saver and passes them
 * to SetStats, which turns them into text; OnShow and Reset both go through it. A reset writes a
 * marker value in place of the best moves, and SetStats turns that marker back into "0".
 */
#include "ui/windows/score/StatisticWindow.h"

#include <limits>

#include "engine/core/Transform.h"
#include "shell/types/Timer.h"
#include "ui/framework/SignalExtensions.h"
#include "ui/windows/dialogs/DialogPanelView.h"

namespace Ui::Windows {

namespace {

// Marks a best result that has not been set: 2147483647, the largest signed 32-bit value, so no
// real count can exceed it.
constexpr std::int32_t Unset = std::numeric_limits<std::int32_t>::max();

}  // namespace

void StatisticView::SetScale(const Engine::Core::Vector3& scale) { transform().localScale(scale); }

void StatisticView::SetStats(const Shell::MovesAndTime* time, const Shell::WinLoose* winLoose) {
  // Without a best time both texts show "0", even if BestMoves holds a value; with one, absent
  // BestMoves give an empty text and Unset gives "0".
  if (!time || !time->BestTimer) {
    Dialogs::SetText(bestTime, "0");
    Dialogs::SetText(bestMoves, "0");
  } else {
    Dialogs::SetText(bestTime, time->BestTimer->Minutes == Unset ? std::string("0") : time->BestTimer->ToString());
    if (!time->BestMoves) Dialogs::SetText(bestMoves, "");
    else Dialogs::SetText(bestMoves, *time->BestMoves == Unset ? std::string("0") : std::to_string(*time->BestMoves));
  }
  Dialogs::SetText(wins, winLoose ? std::to_string(winLoose->wins) : std::string("0"));
  Dialogs::SetText(defeats, winLoose ? std::to_string(winLoose->looses) : std::string("0"));
}

StatisticViewController::StatisticViewController(std::shared_ptr<StatisticView> view,
                                                 std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                                 std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                                                 std::shared_ptr<Shell::ISaverGameService> saverGame)
    : UiController<StatisticView>(std::move(view)),
      _signalBus(std::move(signalBus)),
      _playerSettings(std::move(playerSettings)),
      _saverGame(std::move(saverGame)) {}

void StatisticViewController::Initialize() {
  // The lambda holds its own pointer to the bus and doesn't need the controller. Reset uses this
  // and skips the latch, as it leaves the window open.
  auto back = [bus = _signalBus] { Framework::SignalExtensions::BackWindow(*bus, Framework::EWindowLayer::Local); };
  if (View->ResetButton) (void)View->ResetButton->onClick().Subscribe([this](const Engine::Rx::Unit&) { Reset(); });
  if (View->BackButton) (void)View->BackButton->onClick().Subscribe(View->CloseLatch().Guard(back));
  if (View->ExitButton) (void)View->ExitButton->onClick().Subscribe(View->CloseLatch().Guard(back));
  View->SetScale(Dialogs::OrientationScale(*_playerSettings, PortraitScale));
}

void StatisticViewController::OnShow() { ShowStats(); }

void StatisticViewController::ShowStats() {
  auto time = _saverGame->MovesAndTime();
  auto winLoose = _saverGame->WinLoose();
  View->SetStats(time.get(), winLoose.get());
}

void StatisticViewController::Reset() {
  // The records go, but the game in progress keeps its time and moves, so that quitting from
  // here and coming back finds the running game as it was.
  auto current = _saverGame->MovesAndTime();
  // Has to follow the read of current, whose time and moves are written back below.
  _saverGame->RemoveTimeAndMovesInfo();
  if (_saverGame->WinLoose()) _saverGame->RemoveWinLooses();
  // With 35 moves played and a best of 120, the new record keeps 35 and holds Unset as its best.
  // With no earlier record, Timer is null and Moves is 0.
  auto record = std::make_shared<Shell::MovesAndTime>();
  record->Timer = current ? current->Timer : nullptr;
  record->Moves = current ? current->Moves : 0;
  record->BestTimer = ::Utils::Timer::Max();
  record->BestMoves = Unset;
  _saverGame->SaveTimeMove(record);
  ShowStats();
}

}  // namespace Ui::Windows
