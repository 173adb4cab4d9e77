/*
 * Derives a rectangle from anchors, pivot and size delta on every call, while the position lives
 * only in the Transform. A local position is measured from the parent's pivot, but an anchored
 * position from a point that moves with the parent's size, so the layout setters go through
 * ChangeKeepingChildren. It records the anchored positions of the subtree, applies the change,
 * then writes the local positions that give the same anchored positions again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <vector>

namespace Engine::Ui {

// A subtree's anchored positions, taken before a rectangle changes and put back after.
struct RectTransform::Saved {
    RectTransform* rect;
    Vector2 anchored;
    std::vector<Saved> children;
};

namespace {

RectTransform* RectOf(const Core::Transform* transform) {
    return transform ? transform->sceneObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

// Stops at a child without a RectTransform: anything below it sees an empty parent rectangle,
// which the change cannot affect.
void RectTransform::SaveChildren(const Core::Transform& transform, std::vector<Saved>& out) {
    for (int i = 0; i < transform.childCount(); ++i) {
        Core::Transform* child = transform.GetChild(i);
        RectTransform* rect = RectOf(child);
        if (!rect) continue;
        Saved saved{rect, rect->anchoredPosition(), {}};
        SaveChildren(*child, saved.children);
        out.push_back(std::move(saved));
    }
}

void RectTransform::RestoreSaved(const std::vector<Saved>& saved) {
    for (const auto& s : saved) {
        s.rect->PlaceAt(s.anchored);
        RestoreSaved(s.children);
    }
}

template <class F>
void RectTransform::ChangeKeepingChildren(F&& change) {
    // Both reads must come before change(): an anchored position is the local position minus the
    // anchor reference, and afterwards that reference is computed from the new values.
    std::vector<Saved> saved;
    SaveChildren(transform(), saved);
    const Vector2 own = anchoredPosition();
    change();
    PlaceAt(own);
    RestoreSaved(saved);
}

void RectTransform::anchorMin(const Vector2& value) { SetAnchors(value, anchorMax_); }

void RectTransform::anchorMax(const Vector2& value) { SetAnchors(anchorMin_, value); }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    ChangeKeepingChildren([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::pivot(const Vector2& value) {
    ChangeKeepingChildren([&] { pivot_ = value; });
}

void RectTransform::sizeDelta(const Vector2& value) {
    ChangeKeepingChildren([&] { sizeDelta_ = value; });
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = RectOf(transform().parent());
    return parent ? parent->rect() : Rect{};
}

// The point, in the parent's space, where an anchored position of zero puts the pivot. A parent
// spanning -100 to 100 with anchors 0.25 and 0.75 gives -50 and 50, and a pivot of 0.5 picks 0
// between them.
Vector2 RectTransform::AnchorReference() const {
    const Rect parent = parentRect();
    const Vector2 min = parent.min() + parent.size() * anchorMin_;
    const Vector2 max = parent.min() + parent.size() * anchorMax_;
    return min + (max - min) * pivot_;
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(transform().localPosition()) - AnchorReference();
}

void RectTransform::anchoredPosition(const Vector2& value) { PlaceAt(value); }

void RectTransform::PlaceAt(const Vector2& anchored) {
    const Vector2 at = AnchorReference() + anchored;
    // z is carried over, so layout never changes an object's depth.
    transform().localPosition(Vector3(at, transform().localPosition().z));
}

Rect RectTransform::rect() const {
    const Rect parent = parentRect();
    // With equal anchors the parent's size drops out and the size delta is the size. Stretched
    // from 0 to 1 in a parent 200 wide, a delta of -20 gives 180, and a pivot of 0.5 puts the left
    // edge at -90.
    const Vector2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(const Vector2& size) {
    sizeDelta(size - parentRect().size() * (anchorMax_ - anchorMin_));
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Core::Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

bool RectTransform::ScreenPointToLocal(const Vector2& point, Vector2& local) const {
    // The screen looks along z, so only the x and y columns of the placement matter.
    const Core::Matrix4x4& m = transform().localToWorldMatrix();
    // Indices are column first: a and c say where local x goes, b and d where local y goes. The
    // lines below invert that 2x2 part.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    // Written as a negated test so that a NaN determinant is refused too; local is then left
    // unchanged.
    if (!(std::fabs(det) > 1e-12f)) return false;
    const Vector2 rel = point - Vector2(m[3][0], m[3][1]);
    local = Vector2((d * rel.x - b * rel.y) / det, (-c * rel.x + a * rel.y) / det);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& point) const {
    const Rect r = rect();
    if (!(r.width > 0) || !(r.height > 0)) return false;
    Vector2 local;
    if (!ScreenPointToLocal(point, local)) return false;
    // Edges count as inside, so a point on the border shared by two rectangles is in both.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

RectTransform& RectTransform::Of(Core::SceneObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    auto& rect = object.AddComponent<RectTransform>();
    // Overwrites the local x and y the object had before.
    rect.PlaceAt({0.0f, 0.0f});
    return rect;
}

}  // namespace Engine::Ui
