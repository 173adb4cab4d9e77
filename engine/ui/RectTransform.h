#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine::Ui {

using Core::Vector2;
using Core::Vector3;

// An axis-aligned rectangle: its lower left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] Vector2 min() const noexcept { return {x, y}; }
    [[nodiscard]] Vector2 max() const noexcept { return {x + width, y + height}; }
    [[nodiscard]] Vector2 size() const noexcept { return {width, height}; }
    [[nodiscard]] bool operator==(const Rect&) const noexcept = default;
};

// The layout of an interface object inside its parent's rectangle: anchors (fractions of the
// parent's rectangle the object hangs from), a pivot (the fraction of its own rectangle that
// sits at its position and that it turns and scales about), the anchored position (the pivot's
// offset from the anchor point) and the size delta (the size beyond what the anchors span).
//
// The object's Transform stays the one source of its placement: the anchored position is read
// back from the local position, so tweens and moves of the transform and of the anchored
// position see one value. Rotation and scale are the Transform's own. A parent without a
// RectTransform counts as an empty rectangle at its origin. Local units of a canvas are
// reference pixels; world units of a screen-space canvas are screen pixels.
//
// When a rectangle changes size or pivot, its children keep their anchored positions (and
// their stretched sizes follow), all the way down.
class RectTransform final : public Core::Copyable<RectTransform, Core::Component> {
public:
    [[nodiscard]] Vector2 anchorMin() const noexcept { return anchorMin_; }
    void anchorMin(const Vector2& value);
    [[nodiscard]] Vector2 anchorMax() const noexcept { return anchorMax_; }
    void anchorMax(const Vector2& value);
    // Both anchors at once, as a point (min == max) or a stretch.
    void SetAnchors(const Vector2& min, const Vector2& max);
    [[nodiscard]] Vector2 pivot() const noexcept { return pivot_; }
    void pivot(const Vector2& value);
    [[nodiscard]] Vector2 sizeDelta() const noexcept { return sizeDelta_; }
    void sizeDelta(const Vector2& value);

    [[nodiscard]] Vector2 anchoredPosition() const;
    void anchoredPosition(const Vector2& value);

    // In local space, with the pivot at the origin.
    [[nodiscard]] Rect rect() const;
    [[nodiscard]] Vector2 size() const { return rect().size(); }
    // Sets the size delta so that the rectangle gets this size along the current anchors.
    void SetSize(const Vector2& size);

    // The rectangle's corners in world space: lower left, upper left, upper right, lower right.
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a screen point (world x and y, looking along z) falls inside the rectangle. An
    // empty rectangle, or one collapsed by a zero scale, holds no point.
    [[nodiscard]] bool ContainsScreenPoint(const Vector2& point) const;
    // The screen point in the rectangle's local space; false when the rectangle is collapsed.
    [[nodiscard]] bool ScreenPointToLocal(const Vector2& point, Vector2& local) const;

    // The rectangle of the parent in the parent's local space (empty without one).
    [[nodiscard]] Rect parentRect() const;

    // The RectTransform of an object; one added here starts at its anchor point.
    static RectTransform& Of(Core::SceneObject& object);

private:
    struct Saved;
    static void SaveChildren(const Core::Transform& transform, std::vector<Saved>& out);
    static void RestoreSaved(const std::vector<Saved>& saved);
    [[nodiscard]] Vector2 AnchorReference() const;
    void PlaceAt(const Vector2& anchored);
    template <class F>
    void ChangeKeepingChildren(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace Engine::Ui
