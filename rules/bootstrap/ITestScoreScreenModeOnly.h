#pragma once

namespace Ecs {

// A system that carries this is installed only in the TestScoreScreen match mode.
class ITestScoreScreenModeOnly {
 public:
  virtual ~ITestScoreScreenModeOnly() = default;
};

}  // namespace Ecs
