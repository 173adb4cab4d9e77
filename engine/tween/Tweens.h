#pragma once

#include "engine/tween/ITweenTarget.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>

// The tweens of scene objects and widgets. Each function makes a tween that is started at
// once on the default manager (first advanced in the next frame) and takes its start value
// from the target when it starts, after its delay. The target is held weakly.
namespace Engine::Tween {

enum class RotateMode {
    Shortest,     // from the current rotation to the end one the short way round
    FullTurns,    // through the Euler angles from the current ones as read back (each in [0, 360)),
                  // so (0, 0, -360) from no turn turns once all the way round
};

TweenPtr Move(const std::shared_ptr<ITransformTarget>& target, const glm::vec3& end, float duration,
              bool snapping = false);
TweenPtr LocalMove(const std::shared_ptr<ITransformTarget>& target, const glm::vec3& end, float duration,
                   bool snapping = false);

// `eulerDegrees` is the end rotation (see ITransformTarget for the angle convention).
TweenPtr Rotate(const std::shared_ptr<ITransformTarget>& target, const glm::vec3& eulerDegrees, float duration,
                RotateMode mode = RotateMode::Shortest);
TweenPtr LocalRotate(const std::shared_ptr<ITransformTarget>& target, const glm::vec3& eulerDegrees, float duration,
                     RotateMode mode = RotateMode::Shortest);

TweenPtr Scale(const std::shared_ptr<ITransformTarget>& target, const glm::vec3& end, float duration);
TweenPtr Scale(const std::shared_ptr<ITransformTarget>& target, float end, float duration);

// Swings the local scale out by `punch` and back, `vibrato` swings over the duration, each
// smaller than the one before; `elasticity` (0..1) is how far a swing goes back past the
// start compared with how far it went out. Linear unless an ease is set; ends at the start.
TweenPtr PunchScale(const std::shared_ptr<ITransformTarget>& target, const glm::vec3& punch, float duration,
                    int vibrato = 10, float elasticity = 1.0f);

TweenPtr Fade(const std::shared_ptr<IAlphaTarget>& target, float end, float duration);
// The colour's alpha alone.
TweenPtr Fade(const std::shared_ptr<IColorTarget>& target, float end, float duration);
TweenPtr Color(const std::shared_ptr<IColorTarget>& target, const glm::vec4& end, float duration);

// A value tween through a getter and a setter (float, glm vectors or glm::quat); tie it to
// an object with SetTarget.
template <class V>
std::shared_ptr<PropertyTween<V>> To(typename PropertyTween<V>::Getter getter,
                                     typename PropertyTween<V>::Setter setter, const V& end, float duration) {
    auto tween = std::make_shared<PropertyTween<V>>(std::move(getter), std::move(setter), end, duration);
    TweenManager::Default()->Add(tween);
    return tween;
}

// Ends every tween on `target` on the default manager (see TweenManager::Kill).
int Kill(const ITweenTarget* target, bool complete = false);

}  // namespace Engine::Tween
