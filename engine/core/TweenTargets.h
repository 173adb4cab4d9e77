#pragma once

#include "engine/core/Fwd.h"
#include "engine/tween/ITweenTarget.h"

#include <memory>

namespace Engine::Core::TweenTargets {

// The tween targets of scene objects. Each transform (or renderer colour) has one target object,
// kept by its scene object, so that killing the tweens of a target reaches every tween started
// on it. A tween holds its target weakly; once the object is destroyed the target reports
// itself dead and the tween ends without touching it. Copies of an object get targets of their own.
[[nodiscard]] std::shared_ptr<Tween::ITransformTarget> Of(Transform& transform);
[[nodiscard]] std::shared_ptr<Tween::IColorTarget> ColorOf(SpriteRenderer& renderer);
// The colour of one material of a mesh renderer (the face is 0, the back 1).
[[nodiscard]] std::shared_ptr<Tween::IColorTarget> ColorOf(MeshRenderer& renderer, int materialIndex = 0);

}  // namespace Engine::Core::TweenTargets
