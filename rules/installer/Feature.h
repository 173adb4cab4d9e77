#pragma once

#include <string>

#include "engine/ecs/Systems.h"

namespace Ecs {

// The ordered composite of systems the bootstrap and the event systems run. The name is not kept.
class Feature : public Engine::Ecs::Systems {
 public:
  Feature() = default;
  explicit Feature(const std::string& /*name*/) {}
};

}  // namespace Ecs
