#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Fwd.h"

#include <glm/vec2.hpp>

// Tweens of interface objects. Transform tweens (punch scale, world moves with snapping, where
// world units of a canvas are screen pixels) work on Engine::Core::TweenTargets::Of(transform);
// the ones here reach what only the interface has. Killing the tweens of an object's transform
// target also kills its anchored-position tweens.
namespace Engine::Ui::UiTweens {

// The anchored position to `end` (snapped to whole units when asked).
Tween::TweenPtr AnchorPos(RectTransform& rect, const glm::vec2& end, float duration, bool snapping = false);
// The group's alpha.
Tween::TweenPtr Fade(CanvasGroup& group, float end, float duration);
// The colour's alpha of an image or a text.
Tween::TweenPtr Fade(Graphic& graphic, float end, float duration);
Tween::TweenPtr Color(Graphic& graphic, const glm::vec4& end, float duration);

}  // namespace Engine::Ui::UiTweens
