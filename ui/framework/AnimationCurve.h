#pragma once

#include <functional>

namespace Ui::Framework {

// A curve from a time fraction (0..1) to a progress, set with the widget it shapes; straight by
// default.
using AnimationCurve = std::function<float(float)>;

[[nodiscard]] inline AnimationCurve LinearCurve() {
  return [](float t) { return t; };
}

}  // namespace Ui::Framework
