#pragma once

#include "engine/core/Color.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Ui::Framework {

// Small operations on widgets.
class ExtensionsUi {
 public:
  ExtensionsUi() = delete;

  // Keep the colour, replace its alpha.
  static void SetAlpha(Engine::Ui::Image& image, float alpha);
  static void SetAlpha(Engine::Ui::Text& text, float alpha);
  static void SetColor(Engine::Core::SpriteRenderer& spriteRenderer, const Engine::Core::Color& color) {
    spriteRenderer.color(color);
  }
  // Anchored position = the rectangle's corner, size = its size.
  static void SetPositionAndSizeToRect(Engine::Ui::RectTransform& transform, const Engine::Ui::Rect& rect);
  // The image's alpha from where it is to endValue, through SetAlpha, with the image as target.
  static Engine::Tween::TweenPtr DOAlpha(Engine::Ui::Image& image, float endValue, float duration);
};

}  // namespace Ui::Framework
