/*
 * Builds tweens for a rectangle's anchored position and for the alpha or colour of groups and
 * graphics. Fades and colours pass the object's own target to the general tween functions, while
 * the position is read and written through two lambdas that share a handle.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TweenTargets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>

namespace Engine::Ui::UiTweens {

Tween::TweenPtr AnchorPos(RectTransform& rect, const glm::vec2& end, float duration, bool snapping) {
    Core::Handle<RectTransform> handle(rect);
    auto tween = Tween::To<glm::vec2>(
        [handle] { return handle ? handle->anchoredPosition() : glm::vec2(0.0f); },
        [handle](const glm::vec2& value) {
            // Once the handle no longer resolves, a step writes nothing.
            if (RectTransform* r = handle.Get()) r->anchoredPosition(value);
        },
        end, duration);
    // Rounds each in-between value too: from 0 to 10 at t = 0.26, 2.6 becomes 3.
    if (snapping)
        tween->SetMixer([](const glm::vec2& from, const glm::vec2& to, float t) { return glm::round(from + (to - from) * t); });
    tween->SetTarget(std::shared_ptr<Tween::ITweenTarget>(Core::TweenTargets::Of(rect.transform())));
    return tween;
}

Tween::TweenPtr Fade(CanvasGroup& group, float end, float duration) {
    return Tween::Fade(group.AlphaTarget(), end, duration);
}

Tween::TweenPtr Fade(Graphic& graphic, float end, float duration) {
    return Tween::Fade(graphic.ColorTarget(), end, duration);
}

Tween::TweenPtr Color(Graphic& graphic, const glm::vec4& end, float duration) {
    return Tween::Color(graphic.ColorTarget(), end, duration);
}

}  // namespace Engine::Ui::UiTweens
