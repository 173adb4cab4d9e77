#pragma once

#include "engine/core/ObjectTemplates.h"

namespace Ui::Windows {

// The tutorial's templates, one per screen orientation: three pages on the rules and the aids,
// next and previous under them, skip in the corner and play on the last page.
class TutorialTemplates {
 public:
  TutorialTemplates() = delete;

  static constexpr const char* Landscape = "TutorialView";
  static constexpr const char* Portrait = "TutorialView_Vert";

  [[nodiscard]] static const char* Of(bool landscape) { return landscape ? Landscape : Portrait; }
  static void Register(Engine::Core::ObjectTemplates& templates);
};

}  // namespace Ui::Windows
