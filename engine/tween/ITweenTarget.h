#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine::Tween {

// What a tween animates. The engine core implements these for its scene objects, the
// canvas for its widgets. Tweens hold their target through a weak pointer and also ask
// IsAlive, so an object that is destroyed but not yet freed counts as gone; a tween whose
// target is gone ends at its next update without touching it (see Tween).
//
// The interfaces share ITweenTarget as a virtual base, so that one object implementing
// several of them is one target for kill-by-target, whichever interface a tween used.
class ITweenTarget {
public:
    virtual ~ITweenTarget() = default;
    [[nodiscard]] virtual bool IsAlive() const noexcept = 0;
};

// Rotations are quaternions; the tweens that take Euler angles read them in degrees, in the
// engine's convention (see engine/math/EulerAngles.h).
class ITransformTarget : public virtual ITweenTarget {
public:
    [[nodiscard]] virtual glm::vec3 Position() const = 0;
    virtual void Position(const glm::vec3& position) = 0;
    [[nodiscard]] virtual glm::vec3 LocalPosition() const = 0;
    virtual void LocalPosition(const glm::vec3& position) = 0;
    [[nodiscard]] virtual glm::quat Rotation() const = 0;
    virtual void Rotation(const glm::quat& rotation) = 0;
    [[nodiscard]] virtual glm::quat LocalRotation() const = 0;
    virtual void LocalRotation(const glm::quat& rotation) = 0;
    [[nodiscard]] virtual glm::vec3 LocalScale() const = 0;
    virtual void LocalScale(const glm::vec3& scale) = 0;
};

// A tinted thing: a sprite, an image, a text. RGBA in 0..1.
class IColorTarget : public virtual ITweenTarget {
public:
    [[nodiscard]] virtual glm::vec4 Color() const = 0;
    virtual void Color(const glm::vec4& color) = 0;
};

// A thing with a transparency of its own, such as a canvas group.
class IAlphaTarget : public virtual ITweenTarget {
public:
    [[nodiscard]] virtual float Alpha() const = 0;
    virtual void Alpha(float alpha) = 0;
};

}  // namespace Engine::Tween
