#pragma once

#include "engine/ecs/ISystem.h"

namespace Ecs {

// A system the bootstrap calls at every physics step.
class IFixedSystem : public virtual Engine::Ecs::ISystem {
 public:
  virtual void Fixed() = 0;
};

}  // namespace Ecs
