#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ads/IBannerManager.h"
#include "ads/IBannerWrapper.h"
#include "analytics/IFirebaseHandler.h"
#include "rules/bootstrap/IMatchModeService.h"
#include "shell/audio/IQarAudio.h"
#include "shell/data/ICardsBase.h"
#include "shell/data/IGameSettingsBase.h"
#include "shell/data/IPrefabsBase.h"
#include "shell/save/ISaverGameService.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "ui/windows/hud/ITouchpadViewController.h"

// Recording fakes of the services the game rules call. Each keeps what a test sets up and writes
// down, in order, what the rules asked of it; none touches a file or a device.
namespace RulesSupport {

// One journal shared by the fakes, so a test can check the order of calls across services.
struct CallLog {
  std::vector<std::string> calls;
  void Add(std::string call) { calls.push_back(std::move(call)); }
  [[nodiscard]] int Count(std::string_view call) const;
  // The position of the first entry equal to call, or -1.
  [[nodiscard]] int IndexOf(std::string_view call) const;
};

// Keeps the saved table, the moves and time and the undo history in memory, as the service does.
// Given a store in files, it writes every call down and then carries it out there, and every read
// comes from that store: the rules then run against the real files while the journal still shows
// what they asked.
class RecordingSaverGameService final : public Shell::ISaverGameService {
 public:
  explicit RecordingSaverGameService(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}

  std::shared_ptr<Shell::ISaverGameService> files;

  std::shared_ptr<Shell::CardSaveState> savedTable;
  std::shared_ptr<Shell::MovesAndTime> movesAndTime;
  std::shared_ptr<Shell::WinLoose> winLoose;
  std::vector<std::shared_ptr<Shell::MovesAndTime>> savedTimeMoves;
  std::vector<Shell::CardSaveValuesList> cardHistory;
  // Every card snapshot ever taken, in order; neither undo nor RemoveAllMoves takes one away.
  std::vector<Shell::CardSaveValuesList> snapshotsTaken;
  std::vector<Shell::LastCardValueList> stackHistory;
  std::vector<Shell::LastCardValueList> foundationHistory;
  // Set: RemoveAllMoves fails after writing itself down, as a broken store would.
  bool failRemoveAllMoves = false;

  std::shared_ptr<Shell::CardSaveState> GameSaveState() override { return files ? files->GameSaveState() : savedTable; }
  std::shared_ptr<Shell::MovesAndTime> MovesAndTime() override { return files ? files->MovesAndTime() : movesAndTime; }
  std::shared_ptr<Shell::WinLoose> WinLoose() override { return files ? files->WinLoose() : winLoose; }
  void RemoveWinLooses() override;
  void RemoveCardInfo() override;
  void RemoveTimeAndMovesInfo() override;
  void SaveCards(std::shared_ptr<Shell::CardSaveState> gameSaveState) override;
  void SaveWinLoose(std::int32_t win, std::int32_t loose) override;
  void SaveTimeMove(std::shared_ptr<Shell::MovesAndTime> record) override;
  void Flush() override;
  void AddToOrder(Shell::CardSaveValuesList values, Shell::LastCardValueList stacks,
                  Shell::LastCardValueList foundations) override;
  void RemoveAllMoves() override;
  // With a store in files the history it keeps is the one read; the lists here take the same step
  // back, so a test sees the history shrink either way.
  Shell::CardSaveValuesList GetTopCards() override {
    Shell::CardSaveValuesList top = Top(cardHistory);
    return files ? files->GetTopCards() : top;
  }
  Shell::LastCardValueList GetTopStacks() override {
    Shell::LastCardValueList top = Top(stackHistory);
    return files ? files->GetTopStacks() : top;
  }
  Shell::LastCardValueList GetTopFounds() override {
    Shell::LastCardValueList top = Top(foundationHistory);
    return files ? files->GetTopFounds() : top;
  }

 private:
  template <class T>
  static T Top(std::vector<T>& history) {
    if (history.empty()) return nullptr;
    if (history.size() == 1) return history.front();
    history.pop_back();
    return history.back();
  }
  std::shared_ptr<CallLog> _log;
};

class RecordingPlayerSettingsService final : public Shell::IPlayerSettingsService {
 public:
  explicit RecordingPlayerSettingsService(std::shared_ptr<CallLog> log)
      : settings(std::make_shared<Shell::PlayerSettings>()), _log(std::move(log)) {}

  std::shared_ptr<Shell::PlayerSettings> settings;
  std::vector<Shell::PlayerSettings> saved;

  std::shared_ptr<Shell::PlayerSettings> Settings() override { return settings; }
  void SaveSettings(std::shared_ptr<Shell::PlayerSettings> record) override;

 private:
  std::shared_ptr<CallLog> _log;
};

class FixedGameSettingsBase final : public Shell::IGameSettingsBase {
 public:
  FixedGameSettingsBase() : settings(std::make_shared<Shell::GameSettings>()) {}
  std::shared_ptr<Shell::GameSettings> settings;
  std::shared_ptr<Shell::GameSettings> Settings() const override { return settings; }
};

// Every name is its own engine template, as long as the engine knows it.
class NamedPrefabsBase final : public Shell::IPrefabsBase {
 public:
  std::vector<std::string> names;
  const std::string& Get(std::string_view name) const override;
};

// A card asset that lists totalCards faces and nothing else the rules read.
class CountingCardsBase final : public Shell::ICardsBase {
 public:
  CountingCardsBase() {
    for (const char* name : {"Cards/Backs/Blue", "Cards/Backs/Red", "Cards/Backs/Green", "Cards/Backs/Black"}) {
      _backs.push_back(std::make_shared<const Engine::Core::Texture>(name, 256, 356));
    }
  }
  int totalCards = 52;
  TexturePtr GetCardTexture(Core::Cards::ECardRank, Core::Cards::ECardSuit) const override { return nullptr; }
  const std::vector<TexturePtr>& CardBacks() const override { return _backs; }
  int TotalCards() const override { return totalCards; }
  const std::string& DealCardsPrefab() const override { return _none; }
  const std::string& SpadeBreakPrefab() const override { return _none; }

 private:
  std::vector<TexturePtr> _backs;
  std::string _none;
};

class RecordingAudio final : public Shell::IQarAudio {
 public:
  explicit RecordingAudio(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}
  void PlayMusic(int num) override { _log->Add("PlayMusic " + std::to_string(num)); }
  void StopMusic() override { _log->Add("StopMusic"); }
  void PauseMusic() override { _log->Add("PauseMusic"); }
  void UnpauseMusic() override { _log->Add("UnpauseMusic"); }
  void PlayFx(const std::string& clip) override { _log->Add("PlayFx " + clip); }
  void PlayUi(const std::string& clip) override { _log->Add("PlayUi " + clip); }
  void SetMusicVolume(float) override {}
  void SetFxAndUiVolume(float) override {}

 private:
  std::shared_ptr<CallLog> _log;
};

// Stands for both the banner manager and the banner wrapper. Writes "<name> Show" with whether
// the request was a default one, and "<name> Hide".
class RecordingBanner final : public Ads::IBannerManager, public Ads::IBannerWrapper {
 public:
  RecordingBanner(std::shared_ptr<CallLog> log, std::string name) : _log(std::move(log)), _name(std::move(name)) {}
  std::vector<std::shared_ptr<Ads::IAdRequest>> requests;
  void Show(std::shared_ptr<Ads::IAdRequest> adRequest) override;
  void Hide() override { _log->Add(_name + " Hide"); }
  bool IsLoaded(std::shared_ptr<Ads::IAdRequest>) override { return false; }
  void Preload(std::shared_ptr<Ads::IAdRequest>) override {}
  void Configure() override {}
  bool IsAdsForbidden() const override { return false; }
  bool PreloadAutomatically() const override { return false; }
  void ListenState(Ads::AdStateCallback) override {}
  Ads::ESdkType GetSdkType() const override { return Ads::ESdkType::Emulator; }
  Ads::EAdType GetAdType() const override { return Ads::EAdType::Banner; }
  void RequestAllow(std::shared_ptr<Ads::IAdRequest>, std::function<void()>) override {}
  void SetChangeStateAction(Ads::AdChangeStateAction) override {}
  void RequestAllowAds(std::shared_ptr<Ads::IAdRequest>, std::function<void()>) override {}
  void PreloadOnly() override {}

 private:
  std::shared_ptr<CallLog> _log;
  std::string _name;
};

class RecordingFirebaseHandler final : public Analytics::IFirebaseHandler {
 public:
  explicit RecordingFirebaseHandler(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}
  std::int32_t currentLevel = 0;
  bool showedRate = false;

  std::int32_t CurrentLevel() const override { return currentLevel; }
  bool ShowedRate() const override { return showedRate; }
  void ShowRate() override;
  void StartNewLevel() override { _log->Add("level_start " + std::to_string(currentLevel)); }
  void LevelFinished() override;
  void StepsLastComplete(std::int32_t steps) override { _log->Add("steps_last_complete " + std::to_string(steps)); }
  void SaveCurrentStepsAndTime(std::int32_t steps) override { _log->Add("SaveCurrentStepsAndTime " + std::to_string(steps)); }
  void PushToHintCard() override { _log->Add("push_to_hint_card"); }
  void WandButton() override { _log->Add("button_wand"); }
  void ShuffleButton() override { _log->Add("button_shuffle"); }
  void StartEventsSend() override { _log->Add("StartEventsSend"); }
  void MenuStart() override { _log->Add("menu_status"); }
  void HintButton() override { _log->Add("button_hint"); }
  void CloseRate() override { _log->Add("close_rate_app"); }
  void RateApp(std::int32_t stars) override { _log->Add("rate_app " + std::to_string(stars)); }

 private:
  std::shared_ptr<CallLog> _log;
};

class RecordingTouchpad final : public Ui::Windows::ITouchpadViewController {
 public:
  explicit RecordingTouchpad(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}
  bool active = false;
  void SetActive(bool value) override;

 private:
  std::shared_ptr<CallLog> _log;
};

class FixedMatchModeService final : public Ecs::IMatchModeService {
 public:
  Ecs::EMatchMode mode = Ecs::EMatchMode::Regular;
  Ecs::EMatchMode CurrentMode() override { return mode; }
  void SetMode(Ecs::EMatchMode value) override { mode = value; }
};

}  // namespace RulesSupport
