#pragma once

namespace Ecs {

// Frame time as the game's systems read it, in seconds.
class ITimeProvider {
 public:
  virtual ~ITimeProvider() = default;
  [[nodiscard]] virtual float Time() const = 0;
  [[nodiscard]] virtual float DeltaTime() const = 0;
  [[nodiscard]] virtual float FixedDeltaTime() const = 0;
  [[nodiscard]] virtual float TimeScale() const = 0;
};

}  // namespace Ecs
