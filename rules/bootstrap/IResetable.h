#pragma once

namespace Ecs {

// Something the bootstrap resets when the game world is reset.
class IResetable {
 public:
  virtual ~IResetable() = default;
  virtual void Reset() = 0;
};

}  // namespace Ecs
