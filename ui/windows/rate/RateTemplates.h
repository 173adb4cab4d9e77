#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "ui/windows/rate/RateAppWindow.h"

namespace Ui::Windows {

// The code-built template of the rate-the-app pop-up and its binding on a scene's container.
class RateTemplates {
 public:
  RateTemplates() = delete;

  static constexpr const char* RateApp = "RateApp";

  static void Register(Engine::Core::Engine& engine);
  // Without settings the stars open the default store page.
  static void Bind(Engine::Di::DiContainer& container, Engine::Core::Transform* canvas,
                   std::shared_ptr<RateAppSettings> settings = {});
};

}  // namespace Ui::Windows
