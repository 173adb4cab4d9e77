#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ScrollSnap.h"

namespace Ui::Windows {

// Keeps a pager's pages inside its window, as the canvas cannot clip: a page fades out as it
// slides away from the pager's middle and is gone half a page off, so at rest only the current
// page shows and a swipe crossfades into the next one.
class PagerClip : public Engine::Core::Behaviour {
 public:
  Engine::Core::Handle<Engine::Ui::ScrollSnap> Pager;

  void LateUpdate() override;
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return nullptr; }
};

}  // namespace Ui::Windows
