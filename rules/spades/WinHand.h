#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"

namespace Core::Spades {

// A scene behaviour of the trick game's win screen; no code calls it.
class WinHand final : public Engine::Core::Behaviour {
 public:
  Engine::Core::SceneObject* root = nullptr;
  Engine::Core::SceneObject* handBackUI = nullptr;

  void Enable();
  // Scales the hand's back up to one in 0.5 s while it turns once all the way round in 4 s.
  void BackView();

  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override;
};

}  // namespace Core::Spades
