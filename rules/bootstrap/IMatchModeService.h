#pragma once

#include "rules/bootstrap/EMatchMode.h"

namespace Ecs {

// The match mode the game scene's systems are installed for.
class IMatchModeService {
 public:
  virtual ~IMatchModeService() = default;
  [[nodiscard]] virtual EMatchMode CurrentMode() = 0;
  virtual void SetMode(EMatchMode mode) = 0;
};

}  // namespace Ecs
