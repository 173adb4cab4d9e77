#pragma once

#include "engine/ecs/ISystem.h"

namespace Ecs {

// A system the bootstrap calls after each physics step.
class ILateFixedSystem : public virtual Engine::Ecs::ISystem {
 public:
  virtual void LateFixed() = 0;
};

}  // namespace Ecs
