#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

namespace Ui::Windows {

// The code-built templates of the trick game's screens: the end banner, the rules, the panel of
// gamer badges and the running team score. The solitaire's scenes bind none of them; Bind is for
// a scene that has the trick game's entities.
class LeftoverTemplates {
 public:
  LeftoverTemplates() = delete;

  static constexpr const char* WinnerOrLooser = "WinnerOrLooser";
  static constexpr const char* Rules = "Rules";
  static constexpr const char* Gamers = "Gamers";
  static constexpr const char* InGameResult = "InGameResult";

  static void Register(Engine::Core::Engine& engine);
  static void Bind(Engine::Di::DiContainer& container, Engine::Core::Transform* canvas);
};

}  // namespace Ui::Windows
