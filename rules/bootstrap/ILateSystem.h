#pragma once

#include "engine/ecs/ISystem.h"

namespace Ecs {

// A system the bootstrap calls after the frame's systems, before the cleanup.
class ILateSystem : public virtual Engine::Ecs::ISystem {
 public:
  virtual void Late() = 0;
};

}  // namespace Ecs
