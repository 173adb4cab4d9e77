#pragma once

#include <cstdint>

namespace Analytics {

// The game's event logger: its persisted counters and the session, level and button events that
// the game scene, the rules and the windows report. Main thread only.
class IFirebaseHandler {
 public:
  virtual ~IFirebaseHandler() = default;

  // "session", "steps_last_leave", "cohort_day" and, when above 0, "session_length"; one more
  // session counted and its start kept, saved.
  virtual void StartEventsSend() = 0;
  // The number of levels finished so far.
  [[nodiscard]] virtual std::int32_t CurrentLevel() const = 0;
  // False until the rate prompt has been shown.
  [[nodiscard]] virtual bool ShowedRate() const = 0;
  // Records that the rate prompt was shown, and saves the record.
  virtual void ShowRate() = 0;
  // "level_start" with "id" = CurrentLevel; the counter is not changed.
  virtual void StartNewLevel() = 0;
  // "level_finish" with "id" = CurrentLevel, then one more level finished, saved.
  virtual void LevelFinished() = 0;
  // "steps_last_complete" with "steps".
  virtual void StepsLastComplete(std::int32_t steps) = 0;
  // Keeps the time of leaving and the steps made for the next session's report; sends nothing.
  virtual void SaveCurrentStepsAndTime(std::int32_t steps) = 0;
  // "menu_status", "button_hint", "push_to_hint_card", "button_wand", "button_shuffle",
  // "close_rate_app", without parameters.
  virtual void MenuStart() = 0;
  virtual void HintButton() = 0;
  virtual void PushToHintCard() = 0;
  virtual void WandButton() = 0;
  virtual void ShuffleButton() = 0;
  virtual void CloseRate() = 0;
  // "rate_app" with "stars" (1 to 5).
  virtual void RateApp(std::int32_t stars) = 0;
};

}  // namespace Analytics
