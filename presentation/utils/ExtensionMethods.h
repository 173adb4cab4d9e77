#pragma once

namespace Core::Utils {

class ExtensionMethods {
 public:
  ExtensionMethods() = delete;

  // Maps value linearly from the range from1..to1 onto from2..to2, unclamped, in single precision.
  // An empty source range (from1 == to1) divides by zero, as the callers never ask.
  [[nodiscard]] static float Remap(float value, float from1, float to1, float from2, float to2) noexcept {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
  }
};

}  // namespace Core::Utils
