/*
 * Shows the win screen's root object and animates the hand's back; each step does nothing while
 * its object is unset.
 */
#include "rules/spades/WinHand.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TweenTargets.h"
#include "engine/tween/Tweens.h"

namespace Core::Spades {

void WinHand::Enable() {
  if (root != nullptr) root->SetActive(true);
}

void WinHand::BackView() {
  if (handBackUI == nullptr) return;
  auto target = Engine::Core::TweenTargets::Of(handBackUI->transform());
  Engine::Tween::Scale(target, glm::vec3(1.0F, 1.0F, 1.0F), 0.5F);
  // A turn of -360 degrees ends at the starting orientation, so FullTurns is needed for the
  // rotation to be seen.
  Engine::Tween::Rotate(target, glm::vec3(0.0F, 0.0F, -360.0F), 4.0F, Engine::Tween::RotateMode::FullTurns);
}

std::shared_ptr<Engine::Core::Component> WinHand::Clone() const { return std::make_shared<WinHand>(*this); }

}  // namespace Core::Spades
