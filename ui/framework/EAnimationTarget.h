#pragma once

namespace Ui::Framework {

// The direction in which a view slides.
enum class EAnimationTarget { Left = 0, Right = 1, Up = 2, Down = 3 };

}  // namespace Ui::Framework
