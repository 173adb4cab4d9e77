#pragma once

#include "engine/core/Fwd.h"
#include "engine/core/Math.h"
#include "engine/tween/ITweenTarget.h"
#include "engine/tween/Tween.h"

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

// Shortest-way rotation tweens to Euler angles in the engine's convention (Z, then X, then Y;
// see Math.h). The tween layer's own Rotate reads Euler angles in glm's order, which gives
// another rotation for turns about more than one axis; these hand it the same end rotation
// re-expressed in that order.
Tween::TweenPtr Rotate(Transform& transform, const Vector3& eulerDegrees, float duration);
Tween::TweenPtr LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration);

}  // namespace Engine::Core::TweenTargets
