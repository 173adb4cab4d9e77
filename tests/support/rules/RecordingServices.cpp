/*
 * Carries out the longer methods of the fake game services. The recording ones add their entry to
 * the shared journal first and only then change their own state, so a call that fails later is
 * still on record. The saver passes its calls on to files, when set, as the last step.
 */
#include "tests/support/rules/RecordingServices.h"

#include <algorithm>
#include <stdexcept>

namespace RulesSupport {

int CallLog::Count(std::string_view call) const {
  // Whole entries are compared: after "SaveWinLoose 2 1", counting "SaveWinLoose" gives 0.
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

int CallLog::IndexOf(std::string_view call) const {
  const auto found = std::find(calls.begin(), calls.end(), call);
  return found == calls.end() ? -1 : static_cast<int>(found - calls.begin());
}

void RecordingSaverGameService::RemoveWinLooses() {
  _log->Add("RemoveWinLooses");
  winLoose = nullptr;
  if (files) files->RemoveWinLooses();
}

void RecordingSaverGameService::RemoveCardInfo() {
  _log->Add("RemoveCardInfo");
  savedTable = nullptr;
  if (files) files->RemoveCardInfo();
}

void RecordingSaverGameService::RemoveTimeAndMovesInfo() {
  _log->Add("RemoveTimeAndMovesInfo");
  movesAndTime = nullptr;
  if (files) files->RemoveTimeAndMovesInfo();
}

void RecordingSaverGameService::SaveCards(std::shared_ptr<Shell::CardSaveState> gameSaveState) {
  _log->Add("SaveCards");
  savedTable = gameSaveState;
  if (files) files->SaveCards(std::move(gameSaveState));
}

void RecordingSaverGameService::SaveWinLoose(std::int32_t win, std::int32_t loose) {
  _log->Add("SaveWinLoose " + std::to_string(win) + " " + std::to_string(loose));
  if (files) files->SaveWinLoose(win, loose);
}

void RecordingSaverGameService::SaveTimeMove(std::shared_ptr<Shell::MovesAndTime> record) {
  _log->Add("SaveTimeMove");
  savedTimeMoves.push_back(record);
  if (files) files->SaveTimeMove(std::move(record));
}

void RecordingSaverGameService::Flush() {
  _log->Add("Flush");
  if (files) files->Flush();
}

void RecordingSaverGameService::AddToOrder(Shell::CardSaveValuesList values, Shell::LastCardValueList stacks,
                                           Shell::LastCardValueList foundations) {
  _log->Add("AddToOrder");
  // The three histories grow together, but each GetTop call steps back only its own: after two
  // calls here, GetTopCards drops the second entry and returns the first, leaving the other lists
  // at two.
  cardHistory.push_back(values);
  snapshotsTaken.push_back(values);
  stackHistory.push_back(stacks);
  foundationHistory.push_back(foundations);
  if (files) files->AddToOrder(std::move(values), std::move(stacks), std::move(foundations));
}

void RecordingSaverGameService::RemoveAllMoves() {
  _log->Add("RemoveAllMoves");
  // Thrown before the lists or files are touched, so the history stays whole.
  if (failRemoveAllMoves) throw std::runtime_error("[RecordingSaverGameService] RemoveAllMoves failed");
  cardHistory.clear();
  stackHistory.clear();
  foundationHistory.clear();
  if (files) files->RemoveAllMoves();
}

void RecordingPlayerSettingsService::SaveSettings(std::shared_ptr<Shell::PlayerSettings> record) {
  _log->Add("SaveSettings");
  // A copy by value, so later edits through settings don't alter this entry; record must not be
  // null.
  saved.push_back(*record);
  settings = std::move(record);
}

const std::string& NamedPrefabsBase::Get(std::string_view name) const {
  for (const std::string& known : names) {
    // Returns the stored string, so the reference holds only while names is unchanged.
    if (known == name) return known;
  }
  throw std::invalid_argument("[PrefabsBase] Can't find prefab with name: " + std::string(name));
}

void RecordingBanner::Show(std::shared_ptr<Ads::IAdRequest> adRequest) {
  // A null request counts as not default, and is still kept in requests.
  const bool empty = adRequest && !adRequest->GetPlace() && !adRequest->GetListener();
  _log->Add(_name + " Show" + (empty ? "" : " (not a default request)"));
  requests.push_back(std::move(adRequest));
}

void RecordingFirebaseHandler::ShowRate() {
  _log->Add("ShowRate");
  showedRate = true;
}

void RecordingFirebaseHandler::LevelFinished() {
  // Written before the step up: at level 4 this gives "level_finish 4", and the next StartNewLevel
  // writes "level_start 5".
  _log->Add("level_finish " + std::to_string(currentLevel));
  ++currentLevel;
}

void RecordingTouchpad::SetActive(bool value) {
  _log->Add(value ? "SetActive true" : "SetActive false");
  active = value;
}

}  // namespace RulesSupport
