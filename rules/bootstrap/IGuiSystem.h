#pragma once

#include "engine/ecs/ISystem.h"

namespace Ecs {

// A system the bootstrap calls when the scene draws its interface.
class IGuiSystem : public virtual Engine::Ecs::ISystem {
 public:
  virtual void Gui() = 0;
};

}  // namespace Ecs
