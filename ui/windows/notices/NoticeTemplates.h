#pragma once

#include "engine/core/ObjectTemplates.h"

namespace Ui::Windows {

// The templates of the block screen and the can't-use notice; both cover the whole screen and
// take every touch, so nothing reaches the game under them.
class NoticeTemplates {
 public:
  NoticeTemplates() = delete;

  static constexpr const char* BlockScreen = "BlockScreenView";
  static constexpr const char* CantUse = "CantUseView";

  static void Register(Engine::Core::ObjectTemplates& templates);
};

}  // namespace Ui::Windows
