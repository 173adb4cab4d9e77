/*
 * Moves pooled animators in and out of sight by position alone, and sets the card back on the deal
 * renderers. Awake must run before SetTexture, because it picks the renderers that SetTexture
 * writes to.
 */
#include "presentation/animation/CardAnimators.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Game::Services::CardAnimation::Animators {

void Deal4CardsAnimator::Awake() {
  for (const auto& renderer : renderers) {
    // SetTexture writes to materials()[1], so a renderer with fewer than two materials is left
    // out.
    if (renderer && renderer->materials().size() > 1) _materials.push_back(renderer);
  }
}

void Deal4CardsAnimator::SetTexture(const std::shared_ptr<const Engine::Core::Texture>& texture) {
  for (const auto& renderer : _materials) {
    if (renderer) renderer->materials()[1].mainTexture = texture;
  }
}

void Deal4CardsAnimator::Pool::OnCreated(Deal4CardsAnimator& item) { item.transform().position(Parked); }
// Goes to the origin, not back to where it was made as a break animator does.
void Deal4CardsAnimator::Pool::OnSpawned(Deal4CardsAnimator& item) { item.transform().position(glm::vec3(0.0F)); }
void Deal4CardsAnimator::Pool::OnDespawned(Deal4CardsAnimator& item) { item.transform().position(Parked); }

int SpadeBreakAnimator::Play() {
  static const int play = Engine::Core::Animator::StringToHash("play");
  return play;
}

void SpadeBreakAnimator::PlayBreak() {
  if (Animator) Animator->SetBool(Play(), true);
}

void SpadeBreakAnimator::Pool::OnCreated(SpadeBreakAnimator& item) {
  // Read before the item is parked; afterwards it would give Parked, and OnSpawned would leave the
  // item out of sight.
  _initialPosition = item.transform().position();
  item.transform().position(Deal4CardsAnimator::Parked);
}
void SpadeBreakAnimator::Pool::OnSpawned(SpadeBreakAnimator& item) { item.transform().position(_initialPosition); }
void SpadeBreakAnimator::Pool::OnDespawned(SpadeBreakAnimator& item) {
  item.transform().position(Deal4CardsAnimator::Parked);
}

}  // namespace Game::Services::CardAnimation::Animators
