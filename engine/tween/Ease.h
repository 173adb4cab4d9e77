#pragma once

namespace Engine::Tween {

// How a tween's progress is shaped over its time; OutQuad is the default of every tween.
// The Back eases go past their end (in) or start (out) by an overshoot, 1.70158 unless set.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;
inline constexpr float DefaultOvershoot = 1.70158f;

// Eased progress for linear progress `t` in 0..1: 0 at 0 and 1 at 1 for every ease.
[[nodiscard]] float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot) noexcept;

}  // namespace Engine::Tween
