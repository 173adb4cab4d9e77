/*
 * Changes the alpha, place and size of widgets, at once or through a tween. Both SetAlpha
 * overloads and the tween's setter end in ReplaceAlpha, which reads the whole colour, swaps the
 * alpha and writes it back.
 */
#include "ui/framework/ExtensionsUi.h"

#include "engine/tween/Tweens.h"

namespace Ui::Framework {
namespace {

void ReplaceAlpha(Engine::Ui::Graphic& graphic, float alpha) {
  Engine::Core::Color color = graphic.color();
  color.a = alpha;
  graphic.color(color);
}

}  // namespace

void ExtensionsUi::SetAlpha(Engine::Ui::Image& image, float alpha) { ReplaceAlpha(image, alpha); }

void ExtensionsUi::SetAlpha(Engine::Ui::Text& text, float alpha) { ReplaceAlpha(text, alpha); }

void ExtensionsUi::SetPositionAndSizeToRect(Engine::Ui::RectTransform& transform, const Engine::Ui::Rect& rect) {
  transform.anchoredPosition({rect.x, rect.y});
  transform.SetSize({rect.width, rect.height});
}

Engine::Tween::TweenPtr ExtensionsUi::DOAlpha(Engine::Ui::Image& image, float endValue, float duration) {
  // The tween can outlive the image, so both lambdas go through a handle: once the image is gone
  // the getter gives 0 and the setter does nothing.
  Engine::Core::Handle<Engine::Ui::Image> handle(image);
  auto tween = Engine::Tween::To<float>([handle] { return handle ? handle->color().a : 0.0f; },
                                        [handle](const float& a) {
                                          if (auto* i = handle.Get()) SetAlpha(*i, a);
                                        },
                                        endValue, duration);
  tween->SetTarget(std::shared_ptr<Engine::Tween::ITweenTarget>(image.ColorTarget()));
  return tween;
}

}  // namespace Ui::Framework
