#pragma once

#include <cstdint>

namespace Ui::Framework {

// The window layer a signal is meant for; its value is the identifier of every window signal.
enum class EWindowLayer : std::int32_t {
  Local = 0,    // the game scene's windows
  Project = 1,  // the project-wide loading and consent windows
};

}  // namespace Ui::Framework
