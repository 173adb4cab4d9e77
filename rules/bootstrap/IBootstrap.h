/*
 * Lets callers pause the systems or restart the world without depending on the bootstrap class.
 */
#pragma once

namespace Ecs {

class IBootstrap {
 public:
  virtual ~IBootstrap() = default;
  virtual void Pause(bool isPaused) = 0;
  virtual void Reset() = 0;
};

}  // namespace Ecs
