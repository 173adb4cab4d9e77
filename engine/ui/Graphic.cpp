/*
 * Copies graphics, finds their rectangle and adapts their colour for tweens. The adapter is made
 * on first request and then shared; it holds the graphic by handle, so it may outlive it, and
 * IsAlive must be true before either Color call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Ui {
namespace {

glm::vec4 ToVec(const Core::Color& c) { return {c.r, c.g, c.b, c.a}; }

class GraphicColorTarget final : public Tween::IColorTarget {
public:
    explicit GraphicColorTarget(Graphic& graphic) : graphic_(graphic) {}
    [[nodiscard]] bool IsAlive() const noexcept override { return static_cast<bool>(graphic_); }
    [[nodiscard]] glm::vec4 Color() const override { return ToVec(graphic_->color()); }
    void Color(const glm::vec4& v) override { graphic_->color({v.r, v.g, v.b, v.a}); }

private:
    Core::Handle<Graphic> graphic_;
};

}  // namespace

// target_ stays empty, since a shared adapter would make the copy's tweens recolour the original.
Graphic::Graphic(const Graphic& other)
    : Core::Behaviour(other), color_(other.color_), tint_(other.tint_), raycastTarget_(other.raycastTarget_) {}

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(sceneObject()); }

std::shared_ptr<Tween::IColorTarget> Graphic::ColorTarget() {
    if (!target_) target_ = std::make_shared<GraphicColorTarget>(*this);
    return target_;
}

}  // namespace Engine::Ui
