/*
 * Builds property tweens for scene objects and widgets out of a target's getter and setter members
 * and starts them on the manager that is the default at the time of the call. Nearly everything
 * goes through TargetTween; full-turn rotations build their own tween because they animate angles
 * while the target stores a quaternion. Variants such as snapping, punching and fading a colour's
 * alpha replace the mixer after the tween was added, which works because an added tween is first
 * advanced in a later Update. The lambdas hold the target weakly, so a running tween does not keep
 * it alive.
 */
#include "engine/tween/Tweens.h"

#include "engine/math/EulerAngles.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Tween {

namespace {

// A tween of one property of a target, reached through the target's getter and setter
// members; the target is held weakly and is only touched while it lives.
template <class V, class Target, class Arg>
std::shared_ptr<PropertyTween<V>> TargetTween(const std::shared_ptr<Target>& target, V (Target::*get)() const,
                                              void (Target::*set)(Arg), const V& end, float duration) {
    // The lambdas capture this weak pointer; a captured shared pointer would keep the target alive
    // for as long as the tween exists.
    std::weak_ptr<Target> weak = target;
    auto tween = std::make_shared<PropertyTween<V>>(
        [weak, get] {
            auto t = weak.lock();
            // With the target gone there is nothing to read, so the getter yields a
            // value-initialized V, and the setter below does nothing.
            return t ? ((*t).*get)() : V{};
        },
        [weak, set](const V& value) {
            if (auto t = weak.lock()) ((*t).*set)(value);
        },
        end, duration);
    // The manager finds tweens by this target in Kill, so a tween built without it could not be
    // ended through its object.
    tween->SetTarget(std::weak_ptr<ITweenTarget>(std::shared_ptr<ITweenTarget>(target)));
    TweenManager::Default()->Add(tween);
    return tween;
}

// Rounds the mixed value rather than the end points, so each component steps through whole
// numbers: from 0 to 10 at t 0.37 gives 3.7, set as 4. Without snapping the tween keeps its own
// mixer.
TweenPtr MoveTween(std::shared_ptr<PropertyTween<glm::vec3>> tween, bool snapping) {
    if (snapping) {
        tween->SetMixer([](const glm::vec3& start, const glm::vec3& end, float t) {
            return glm::round(start + (end - start) * t);
        });
    }
    return tween;
}

TweenPtr RotateTween(const std::shared_ptr<ITransformTarget>& target, glm::quat (ITransformTarget::*get)() const,
                     void (ITransformTarget::*set)(const glm::quat&), const glm::vec3& eulerDegrees, float duration,
                     RotateMode mode) {
    // A quaternion cannot tell a full turn from none: (0, 0, -360) and (0, 0, 0) are the same
    // rotation. This path therefore suits only the short way round.
    if (mode == RotateMode::Shortest) return TargetTween(target, get, set, Math::Euler(eulerDegrees), duration);
    std::weak_ptr<ITransformTarget> weak = target;
    // Mixes the three angles as plain numbers and converts to a quaternion only when setting. From
    // no turn to (0, 0, -360), the halfway value is (0, 0, -180), so the turn really happens.
    auto tween = std::make_shared<PropertyTween<glm::vec3>>(
        [weak, get] {
            auto t = weak.lock();
            return t ? Math::EulerAngles(((*t).*get)()) : glm::vec3{};
        },
        [weak, set](const glm::vec3& euler) {
            if (auto t = weak.lock()) ((*t).*set)(Math::Euler(euler));
        },
        eulerDegrees, duration);
    tween->SetTarget(std::weak_ptr<ITweenTarget>(std::shared_ptr<ITweenTarget>(target)));
    TweenManager::Default()->Add(tween);
    return tween;
}

// 0 at both ends; `vibrato` half-swings, shrinking linearly, the backward ones scaled.
float PunchCurve(float t, int vibrato, float elasticity) {
    // Each half-swing takes 1 / vibrato of the time. With vibrato 10, t 0.05 is the first outward
    // peak, 1 * 0.95, and t 0.15 the first backward one, -0.85 times the elasticity. A vibrato
    // below 1 counts as 1, a single outward swing.
    const float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(std::max(vibrato, 1)) * t);
    const float decay = 1.0f - t;
    // Elasticity 0 flattens the backward halves to the start value, and 1 lets them swing as far
    // as the decay allows.
    return decay * (swing < 0 ? swing * std::clamp(elasticity, 0.0f, 1.0f) : swing);
}

}  // namespace

TweenPtr Move(const std::shared_ptr<ITransformTarget>& target, const glm::vec3& end, float duration, bool snapping) {
    return MoveTween(TargetTween(target, &ITransformTarget::Position, &ITransformTarget::Position, end, duration),
                     snapping);
}

TweenPtr LocalMove(const std::shared_ptr<ITransformTarget>& target, const glm::vec3& end, float duration,
                   bool snapping) {
    return MoveTween(
        TargetTween(target, &ITransformTarget::LocalPosition, &ITransformTarget::LocalPosition, end, duration),
        snapping);
}

TweenPtr Rotate(const std::shared_ptr<ITransformTarget>& target, const glm::vec3& eulerDegrees, float duration,
                RotateMode mode) {
    return RotateTween(target, &ITransformTarget::Rotation, &ITransformTarget::Rotation, eulerDegrees, duration, mode);
}

TweenPtr LocalRotate(const std::shared_ptr<ITransformTarget>& target, const glm::vec3& eulerDegrees, float duration,
                     RotateMode mode) {
    return RotateTween(target, &ITransformTarget::LocalRotation, &ITransformTarget::LocalRotation, eulerDegrees,
                       duration, mode);
}

TweenPtr Scale(const std::shared_ptr<ITransformTarget>& target, const glm::vec3& end, float duration) {
    return TargetTween(target, &ITransformTarget::LocalScale, &ITransformTarget::LocalScale, end, duration);
}

TweenPtr Scale(const std::shared_ptr<ITransformTarget>& target, float end, float duration) {
    return Scale(target, glm::vec3(end), duration);
}

TweenPtr PunchScale(const std::shared_ptr<ITransformTarget>& target, const glm::vec3& punch, float duration,
                    int vibrato, float elasticity) {
    // The punch travels in the tween's end value slot, but it is an offset: the mixer below adds a
    // share of it to the start, and at t 1 the decay is 0, which leaves the start scale.
    auto tween = TargetTween(target, &ITransformTarget::LocalScale, &ITransformTarget::LocalScale, punch, duration);
    tween->SetMixer([vibrato, elasticity](const glm::vec3& start, const glm::vec3& by, float t) {
        return start + by * PunchCurve(t, vibrato, elasticity);
    });
    // Linear keeps the half-swings equally long; another ease would bend the t that reaches
    // PunchCurve and bunch them up.
    tween->SetRelative(false).SetEase(Ease::Linear);
    return tween;
}

TweenPtr Fade(const std::shared_ptr<IAlphaTarget>& target, float end, float duration) {
    return TargetTween(target, &IAlphaTarget::Alpha, &IAlphaTarget::Alpha, end, duration);
}

TweenPtr Fade(const std::shared_ptr<IColorTarget>& target, float end, float duration) {
    // The three zeros are never used, since the mixer takes red, green and blue from the start
    // colour.
    auto tween = TargetTween(target, &IColorTarget::Color, &IColorTarget::Color, glm::vec4(0, 0, 0, end), duration);
    tween->SetMixer([](const glm::vec4& start, const glm::vec4& end, float t) {
        // The setter writes a whole colour, so every step also writes back the red, green and blue
        // read at the start. With alpha going from 1 to 0, t 0.25 gives 0.75.
        return glm::vec4(glm::vec3(start), start.a + (end.a - start.a) * t);
    });
    return tween;
}

TweenPtr Color(const std::shared_ptr<IColorTarget>& target, const glm::vec4& end, float duration) {
    return TargetTween(target, &IColorTarget::Color, &IColorTarget::Color, end, duration);
}

// Reaches only the current default manager; tweens started before SetDefault replaced it belong to
// the earlier one.
int Kill(const ITweenTarget* target, bool complete) { return TweenManager::Default()->Kill(target, complete); }

}  // namespace Engine::Tween
