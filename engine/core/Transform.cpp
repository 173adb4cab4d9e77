/*
 * Keeps position, rotation and scale relative to the parent and works out world values by going up
 * the parent chain. The two matrices are cached and rebuilt on reading after a change has marked
 * them dirty. Setting a world position or rotation converts it to a local one through the parent.
 * The tree is linked both ways, by parent_ and children_, and SetParent and Detach keep the two in
 * step.
 */
#include "engine/core/Transform.h"

#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Core {
namespace {

// A zero parent scale can't be undone, so the value is kept as it is.
float SafeDivide(float value, float by) { return by == 0.0f ? value : value / by; }

}  // namespace

void Transform::localPosition(const Vector3& value) {
    localPosition_ = value;
    MarkDirty();
}

void Transform::localRotation(const Quaternion& value) {
    localRotation_ = glm::normalize(value);
    MarkDirty();
}

void Transform::localScale(const Vector3& value) {
    localScale_ = value;
    MarkDirty();
}

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

void Transform::position(const Vector3& value) {
    // Under an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) is stored as (2, 0, 0).
    localPosition(parent_ ? parent_->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::rotation(const Quaternion& value) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    localRotation(parent_ ? glm::inverse(parent_->rotation()) * value : value);
}

// A product per axis that ignores rotations, so with uneven scales and rotated objects it only
// approximates the matrix.
Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    this->rotation(rotation);
    this->position(position);
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        const Matrix4x4 local = TRS(localPosition_, localRotation_, localScale_);
        // Reading the parent's matrix also cleans it, so a clean transform has clean ancestors;
        // MarkDirty relies on this when it stops early.
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return localToWorld_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    // Called first, as it refreshes the matrix the inverse is taken from. The inverse has its own
    // flag and is computed only when asked for.
    const Matrix4x4& world = localToWorldMatrix();
    if (inverseDirty_) {
        worldToLocal_ = glm::inverse(world);
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // The 1 in w makes the translation apply.
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts the transform itself, so one test covers both cases: with A over B over C,
    // putting A under C walks C, B, A and throws.
    if (parent && parent->IsChildOf(*this))
        throw std::invalid_argument("[Transform] Can't make " + sceneObject().name() +
                                    " a child of itself or of one of its children");
    // Read before Detach, since they depend on the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Detach();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        sceneObject().world().MoveToScene(sceneObject(), parent->sceneObject().sceneHandle());
    }
    // Needed besides the call in Detach, which marks nothing when there was no old parent.
    MarkDirty();
    if (worldPositionStays) {
        const Vector3 parentScale = parent ? parent->lossyScale() : Vectors::One;
        // World scale 6 under a parent scale of 2 gives 3. The field can be written directly
        // because MarkDirty has just run.
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
        rotation(worldRotation);
        position(worldPosition);
    }
    // Activation in the hierarchy may have changed with the new parent.
    sceneObject().RefreshBehaviours();
}

Transform& Transform::root() noexcept {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("[Transform] Child index " + std::to_string(index) + " is out of range");
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const noexcept {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Removed first, so index counts the list without it: moving A in A, B, C to 2, or to 99,
    // gives B, C, A.
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    for (std::string_view name : SplitObjectPath(path)) {
        const auto& children = current->children_;
        // With equal names the first sibling wins.
        auto it = std::find_if(children.begin(), children.end(),
                               [&](const Transform* c) { return c->sceneObject().name() == name; });
        if (it == children.end()) return nullptr;
        current = *it;
    }
    return const_cast<Transform*>(current);
}

std::shared_ptr<Component> Transform::Clone() const {
    return nullptr;  // a copied object gets its own transform, with the local values copied
}

void Transform::MarkDirty() const noexcept {
    if (dirty_) return;  // its descendants are dirty already
    dirty_ = true;
    inverseDirty_ = true;
    for (const Transform* child : children_) child->MarkDirty();
}

void Transform::Detach() noexcept {
    if (!parent_) return;
    // Only the link to the parent is cut; the transform keeps its own children.
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    MarkDirty();
}

}  // namespace Engine::Core
