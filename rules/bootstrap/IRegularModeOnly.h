#pragma once

namespace Ecs {

// A system that carries this is installed only in the Regular match mode.
class IRegularModeOnly {
 public:
  virtual ~IRegularModeOnly() = default;
};

}  // namespace Ecs
