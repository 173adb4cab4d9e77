/*
 * Fits root canvases to the screen, lists them in drawing order and combines the canvas groups
 * above an object. Canvas::Refresh asks the scaler for a factor, puts it in the transform's scale
 * and sizes the rectangle by its inverse, so that the two together cover the screen. The group
 * queries share one walk from the object up to its root. A group's alpha is also offered as a
 * tween target that the group creates on demand and keeps.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const noexcept {
    if (!(referenceResolution_.x > 0) || !(referenceResolution_.y > 0)) return 1.0f;
    // Blending logarithms makes doubling and halving cancel out. For a 1920 by 1080 reference and
    // a 3840 by 1080 screen the logs are 1 and 0, so match 0 gives 2, match 1 gives 1 and match
    // 0.5 gives about 1.41.
    const float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution_.x);
    const float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution_.y);
    const float match = std::clamp(match_, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::Refresh() {
    const auto& screen = sceneObject().engine().screen();
    const auto* scaler = sceneObject().GetComponent<CanvasScaler>();
    const float factor = scaler ? scaler->ScaleFactorFor(screen.width(), screen.height()) : 1.0f;
    auto& rect = RectTransform::Of(sceneObject());
    // The scale is compared as well as the cached numbers, so a scale changed from outside is put
    // back. The sizes start at -1, which no real screen has, so the first call does the layout.
    if (screen.width() == width_ && screen.height() == height_ && factor == scaleFactor_ &&
        transform().localScale() == Core::Vector3(factor, factor, 1.0f))
        return;
    width_ = screen.width();
    height_ = screen.height();
    scaleFactor_ = factor;
    transform().localScale({factor, factor, 1.0f});
    transform().localPosition(Core::Vectors::Zero);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.pivot({0, 0});
    // Dividing by the factor gives canvas units: a 1080 by 1920 screen with a 1920 wide reference
    // and match 0 has factor 0.5625 and a canvas of 1920 by about 3413.
    rect.sizeDelta({static_cast<float>(width_) / factor, static_cast<float>(height_) / factor});
    rect.anchoredPosition({0, 0});
}

std::vector<Canvas*> Canvas::ActiveCanvases(const Core::World& world) {
    std::vector<Canvas*> canvases;
    for (const auto& object : world.objects()) {
        // A canvas on an object with a parent is not listed; it is drawn and hit as part of its
        // root.
        if (object->transform().parent() || !object->activeInHierarchy()) continue;
        if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->enabled()) canvases.push_back(canvas);
    }
    // The sort must be stable: equal sorting orders keep the order of the world's object list.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
    return canvases;
}

std::shared_ptr<Core::Component> Canvas::Clone() const {
    // The cached size and factor are left at their defaults, so the copy's first Refresh lays it
    // out afresh.
    auto copy = std::make_shared<Canvas>();
    copy->sortingOrder_ = sortingOrder_;
    copy->enabled(enabled());
    return copy;
}

namespace {

// Alpha of a group as a tween target; it reports itself dead once the group is destroyed.
class GroupAlphaTarget final : public Tween::IAlphaTarget {
public:
    explicit GroupAlphaTarget(CanvasGroup& group) : group_(group) {}
    [[nodiscard]] bool IsAlive() const noexcept override { return static_cast<bool>(group_); }
    // Both Alpha members go through the handle without testing it; IsAlive is the test.
    [[nodiscard]] float Alpha() const override { return group_->alpha(); }
    void Alpha(float value) override { group_->alpha(value); }

private:
    Core::Handle<CanvasGroup> group_;
};

// Tests the object's own groups first, then each ancestor's, and stops at the first that fails.
// With no group at all the answer is true.
template <class F>
bool AllGroups(const Core::SceneObject& object, F&& holds) {
    for (const Core::Transform* t = &object.transform(); t; t = t->parent())
        for (auto* group : t->sceneObject().GetComponents<CanvasGroup>())
            if (!holds(*group)) return false;
    return true;
}

}  // namespace

// The tween target is left null on purpose: a shared one would make a fade of the copy change the
// original.
CanvasGroup::CanvasGroup(const CanvasGroup& other)
    : Core::Component(other), alpha_(other.alpha_), interactable_(other.interactable_),
      blocksRaycasts_(other.blocksRaycasts_) {}

void CanvasGroup::alpha(float value) noexcept { alpha_ = std::clamp(value, 0.0f, 1.0f); }

float CanvasGroup::AlphaAt(const Core::SceneObject& object) noexcept {
    float alpha = 1.0f;
    // The callback returns true so that the walk reaches the root; two nested groups at 0.5 give
    // 0.25.
    AllGroups(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha_;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const Core::SceneObject& object) noexcept {
    return AllGroups(object, [](const CanvasGroup& g) { return g.interactable_; });
}

bool CanvasGroup::BlocksRaycastsAt(const Core::SceneObject& object) noexcept {
    return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts_; });
}

std::shared_ptr<Tween::IAlphaTarget> CanvasGroup::AlphaTarget() {
    // Tweens hold their target weakly and are killed by its address, so the group has to own it
    // and hand out the same one each time.
    if (!target_) target_ = std::make_shared<GroupAlphaTarget>(*this);
    return target_;
}

std::shared_ptr<Core::Component> CanvasGroup::Clone() const { return std::make_shared<CanvasGroup>(*this); }

}  // namespace Engine::Ui
