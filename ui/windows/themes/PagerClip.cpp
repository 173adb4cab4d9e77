/*
 * Sets the alpha of each page's image from its distance to the pager's middle, once a frame in
 * LateUpdate.
 */
#include "ui/windows/themes/PagerClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Ui::Windows {

namespace {

float MiddleX(const Engine::Ui::RectTransform& rect) {
  // Corners 0 and 2 lie diagonally opposite, so their mean is the middle.
  const auto corners = rect.GetWorldCorners();
  return (corners[0].x + corners[2].x) * 0.5f;
}

}  // namespace

void PagerClip::LateUpdate() {
  auto* pager = Pager.Get();
  if (!pager) return;
  const auto& window = Engine::Ui::RectTransform::Of(pager->sceneObject());
  const auto corners = window.GetWorldCorners();
  const float width = corners[2].x - corners[0].x;
  // Written this way round, the test also stops on NaN, before the division below.
  if (!(width > 0.0f)) return;
  const float middle = MiddleX(window);
  auto& content = pager->content().transform();
  for (int i = 0; i < content.childCount(); ++i) {
    auto& page = content.GetChild(i)->sceneObject();
    auto* image = page.GetComponent<Engine::Ui::Image>();
    if (!image) continue;
    const float offset = std::abs(MiddleX(Engine::Ui::RectTransform::Of(page)) - middle) / width;
    auto color = image->color();
    // A page a quarter of the width off gets 1 - 2 * 0.25 = 0.5; from half a width on it gets 0.
    color.a = std::clamp(1.0f - 2.0f * offset, 0.0f, 1.0f);
    image->color(color);
  }
}

}  // namespace Ui::Windows
