/*
 * Narrows the base raycaster's hits to the listed instance ids before handing them on; ids
 * accumulate over SetFilter calls, and an empty list means no filtering.
 */
#include "ui/framework/CustomGraphicRaycaster.h"

#include <algorithm>

namespace Ui::Framework {

void CustomGraphicRaycaster::Raycast(const Engine::Core::Vector2& screenPoint,
                                     std::vector<Engine::Ui::RaycastResult>& results) {
  // Hits are gathered apart so that the filter cannot erase entries the caller's list already
  // holds.
  std::vector<Engine::Ui::RaycastResult> own;
  GraphicRaycaster::Raycast(screenPoint, own);
  if (blockAll_) return;
  if (!_filter.empty()) {
    std::erase_if(own, [this](const Engine::Ui::RaycastResult& r) {
      const auto* object = r.gameObject.Get();
      return !object || std::find(_filter.begin(), _filter.end(), object->GetInstanceID()) == _filter.end();
    });
  }
  results.insert(results.end(), own.begin(), own.end());
}

void CustomGraphicRaycaster::SetFilter(const std::vector<int>& instanceIds) {
  _filter.insert(_filter.end(), instanceIds.begin(), instanceIds.end());
}

}  // namespace Ui::Framework
