#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

namespace Ui::Windows {

// The code-built templates of the project-wide consent question and loading screen, and their
// bindings on the project container (the Project layer's canvas).
class ProjectTemplates {
 public:
  ProjectTemplates() = delete;

  static constexpr const char* Consent = "Consent";
  static constexpr const char* Loading = "Loading";

  static void Register(Engine::Core::Engine& engine);
  static void Bind(Engine::Di::DiContainer& container, Engine::Core::Transform* canvas);
};

}  // namespace Ui::Windows
