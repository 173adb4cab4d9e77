#pragma once

#include "engine/ecs/ISystem.h"

namespace Ecs {

// A system the bootstrap calls when the scene draws its gizmos.
class IGizmoSystem : public virtual Engine::Ecs::ISystem {
 public:
  virtual void Gizmo() = 0;
};

}  // namespace Ecs
