#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

namespace Ui::Windows {

// The code-built templates of the in-game settings and the orientation question, and their
// windows' bindings on a scene's container.
class SettingsTemplates {
 public:
  SettingsTemplates() = delete;

  static constexpr const char* InGameSettings = "InGameSettings";
  static constexpr const char* OrientationPopUp = "OrientationPopUp";

  static void Register(Engine::Core::Engine& engine);
  static void Bind(Engine::Di::DiContainer& container, Engine::Core::Transform* canvas);
};

}  // namespace Ui::Windows
