#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

namespace Ui::Windows {

// The code-built template of the themes window and its binding on a scene's container.
class ThemesTemplates {
 public:
  ThemesTemplates() = delete;

  static constexpr const char* Themes = "Themes";

  static void Register(Engine::Core::Engine& engine);
  static void Bind(Engine::Di::DiContainer& container, Engine::Core::Transform* canvas);
};

}  // namespace Ui::Windows
