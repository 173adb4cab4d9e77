#pragma once

#include "engine/core/ObjectTemplates.h"

namespace Ui::Windows {

// The top panel's templates, one per screen orientation: a strip along the top edge with the
// time on the left and the moves on the right. Touches pass through it to the table.
class TopPanelTemplates {
 public:
  TopPanelTemplates() = delete;

  static constexpr const char* Landscape = "TopPanelView";
  static constexpr const char* Portrait = "TopPanelView_Vert";

  [[nodiscard]] static const char* Of(bool landscape) { return landscape ? Landscape : Portrait; }
  static void Register(Engine::Core::ObjectTemplates& templates);
};

}  // namespace Ui::Windows
