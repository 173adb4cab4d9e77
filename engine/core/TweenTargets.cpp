/*
 * Adapts scene components to the interfaces that tweens read and write through. Each adapter holds
 * a Handle to its component and forwards to it. Of and ColorOf go through Kept, which looks for an
 * adapter in a TargetKeeper component on the owning object and builds one when the slot is empty,
 * so repeated calls for one source share one target. IsAlive has to be asked before a value is
 * read or written, because the accessors dereference the handle without a check.
 */
#include "engine/core/TweenTargets.h"

#include "engine/core/MeshRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SpriteRenderer.h"

#include <map>
#include <utility>

namespace Engine::Core::TweenTargets {
namespace {

class TransformTarget final : public Tween::ITransformTarget {
public:
    explicit TransformTarget(Transform& transform) : transform_(transform) {}
    [[nodiscard]] bool IsAlive() const noexcept override { return static_cast<bool>(transform_); }
    [[nodiscard]] glm::vec3 Position() const override { return transform_->position(); }
    void Position(const glm::vec3& value) override { transform_->position(value); }
    [[nodiscard]] glm::vec3 LocalPosition() const override { return transform_->localPosition(); }
    void LocalPosition(const glm::vec3& value) override { transform_->localPosition(value); }
    [[nodiscard]] glm::quat Rotation() const override { return transform_->rotation(); }
    void Rotation(const glm::quat& value) override { transform_->rotation(value); }
    [[nodiscard]] glm::quat LocalRotation() const override { return transform_->localRotation(); }
    void LocalRotation(const glm::quat& value) override { transform_->localRotation(value); }
    [[nodiscard]] glm::vec3 LocalScale() const override { return transform_->localScale(); }
    void LocalScale(const glm::vec3& value) override { transform_->localScale(value); }

private:
    Handle<Transform> transform_;
};

glm::vec4 ToVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Color ToColor(const glm::vec4& v) { return {v.r, v.g, v.b, v.a}; }

class SpriteColorTarget final : public Tween::IColorTarget {
public:
    explicit SpriteColorTarget(SpriteRenderer& renderer) : renderer_(renderer) {}
    [[nodiscard]] bool IsAlive() const noexcept override { return static_cast<bool>(renderer_); }
    [[nodiscard]] glm::vec4 Color() const override { return ToVec(renderer_->color()); }
    void Color(const glm::vec4& value) override { renderer_->color(ToColor(value)); }

private:
    Handle<SpriteRenderer> renderer_;
};

class MaterialColorTarget final : public Tween::IColorTarget {
public:
    MaterialColorTarget(MeshRenderer& renderer, int index) : renderer_(renderer), index_(static_cast<std::size_t>(index)) {}
    // The handle is tested first because materials() needs a live renderer. A material list that
    // has become too short also ends the target: with index_ 1 and one material left, 1 < 1 is
    // false.
    [[nodiscard]] bool IsAlive() const noexcept override {
        return renderer_ && index_ < renderer_->materials().size();
    }
    [[nodiscard]] glm::vec4 Color() const override { return ToVec(renderer_->materials()[index_].color); }
    void Color(const glm::vec4& value) override { renderer_->materials()[index_].color = ToColor(value); }

private:
    Handle<MeshRenderer> renderer_;
    std::size_t index_;
};

// Keeps the targets of one object alive as long as the object; never copied with it.
class TargetKeeper final : public Component {
public:
    // A copied map would hold adapters whose handles still refer to the components of the source
    // object.
    [[nodiscard]] std::shared_ptr<Component> Clone() const override { return nullptr; }
    // Keyed by the address of the source component and a slot. The untyped pointer lets transforms
    // and renderers share one map, and the slot tells the materials of one renderer apart.
    std::map<std::pair<const void*, int>, std::shared_ptr<Tween::ITweenTarget>> targets;
};

template <typename Target, typename Source, typename... Args>
std::shared_ptr<Target> Kept(Source& source, int slot, Args&&... args) {
    SceneObject& object = source.sceneObject();
    auto* keeper = object.template GetComponent<TargetKeeper>();
    if (!keeper) keeper = &object.template AddComponent<TargetKeeper>();
    // A reference into the map: a missing key gets a null entry here, and the assignment below
    // stores the new target in place.
    auto& entry = keeper->targets[{&source, slot}];
    if (!entry) entry = std::make_shared<Target>(source, std::forward<Args>(args)...);
    // The map holds the common base type, so the concrete type is recovered on the way out.
    return std::dynamic_pointer_cast<Target>(entry);
}

}  // namespace

std::shared_ptr<Tween::ITransformTarget> Of(Transform& transform) { return Kept<TransformTarget>(transform, 0); }

std::shared_ptr<Tween::IColorTarget> ColorOf(SpriteRenderer& renderer) { return Kept<SpriteColorTarget>(renderer, 0); }

// The index is passed twice, first as the slot and then as the constructor argument: index 1 gives
// the key {&renderer, 1} and a target that edits materials()[1].
std::shared_ptr<Tween::IColorTarget> ColorOf(MeshRenderer& renderer, int materialIndex) {
    return Kept<MaterialColorTarget>(renderer, materialIndex, materialIndex);
}

}  // namespace Engine::Core::TweenTargets
