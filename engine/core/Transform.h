#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace Engine::Core {

// Placement of a scene object: local position, rotation and scale relative to its parent, and
// the world values derived from them. World matrices are cached and recomputed after a change of
// this transform or of any ancestor. Children are kept in sibling order.
class Transform final : public Component {
public:
    [[nodiscard]] const Vector3& localPosition() const noexcept { return localPosition_; }
    void localPosition(const Vector3& value);
    [[nodiscard]] const Quaternion& localRotation() const noexcept { return localRotation_; }
    void localRotation(const Quaternion& value);
    [[nodiscard]] const Vector3& localScale() const noexcept { return localScale_; }
    void localScale(const Vector3& value);
    [[nodiscard]] Vector3 localEulerAngles() const noexcept { return EulerAngles(localRotation_); }
    void localEulerAngles(const Vector3& degrees) { localRotation(Euler(degrees)); }

    [[nodiscard]] Vector3 position() const;
    void position(const Vector3& value);
    [[nodiscard]] Quaternion rotation() const;
    void rotation(const Quaternion& value);
    [[nodiscard]] Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void eulerAngles(const Vector3& degrees) { rotation(Euler(degrees)); }
    // The world scale as the product of the local scales (exact unless a rotated parent is
    // scaled unevenly, where a single vector cannot describe the skew).
    [[nodiscard]] Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    [[nodiscard]] Vector3 forward() const { return rotation() * Vectors::Forward; }
    [[nodiscard]] Vector3 up() const { return rotation() * Vectors::Up; }
    [[nodiscard]] Vector3 right() const { return rotation() * Vectors::Right; }

    [[nodiscard]] const Matrix4x4& localToWorldMatrix() const;
    [[nodiscard]] const Matrix4x4& worldToLocalMatrix() const;
    [[nodiscard]] Vector3 TransformPoint(const Vector3& local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }

    [[nodiscard]] Transform* parent() const noexcept { return parent_; }
    // Keeps the world position, rotation and scale by default; with worldPositionStays false
    // the local values stay and the world ones follow the new parent. A child moves into its
    // parent's scene. Throws std::invalid_argument when the parent is this transform or below it.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform& root() noexcept;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const noexcept;

    [[nodiscard]] int childCount() const noexcept { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;
    // Among the parent's children; a root answers 0 (roots are not ordered).
    [[nodiscard]] int GetSiblingIndex() const noexcept;
    // Clamped into range; does nothing on a root.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(childCount()); }
    // A descendant by a relative "a/b/c" path of names, inactive objects included.
    [[nodiscard]] Transform* Find(std::string_view path) const;

    [[nodiscard]] std::shared_ptr<Component> Clone() const override;

private:
    friend class SceneObject;
    friend class World;
    Transform() = default;
    void MarkDirty() const noexcept;
    void Detach() noexcept;

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 localToWorld_{1.0f};
    mutable Matrix4x4 worldToLocal_{1.0f};
    mutable bool dirty_ = true;         // invariant: a dirty transform has only dirty descendants
    mutable bool inverseDirty_ = true;
};

}  // namespace Engine::Core
