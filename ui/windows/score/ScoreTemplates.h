#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

namespace Ui::Windows {

// The code-built templates of the new-game question, the win screen (one for each orientation)
// and the records pop-up, and their windows' bindings on a scene's container.
class ScoreTemplates {
 public:
  ScoreTemplates() = delete;

  static constexpr const char* NewGamePopUp = "NewGamePopUp";
  static constexpr const char* ScoreLandscape = "ScoreLandscape";
  static constexpr const char* ScorePortrait = "ScorePortrait";
  static constexpr const char* Statistic = "Statistic";

  static void Register(Engine::Core::Engine& engine);
  // The three windows with their views under `canvas`; the win screen's template follows the
  // orientation.
  static void Bind(Engine::Di::DiContainer& container, Engine::Core::Transform* canvas, bool horizontal);
};

}  // namespace Ui::Windows
