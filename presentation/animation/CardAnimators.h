#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Animator.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Object.h"
#include "engine/core/Texture.h"
#include "engine/di/MemoryPool.h"

namespace Game::Services::CardAnimation::Animators {

// A canned animation of card backs being dealt, started by its animator's "play". Its renderers'
// second materials show the chosen card back. Pooled; an idle one is parked far below the table.
class Deal4CardsAnimator final : public Engine::Core::Behaviour {
 public:
  static constexpr glm::vec3 Parked{0.0F, -1000.0F, 0.0F};

  Deal4CardsAnimator() = default;
  Deal4CardsAnimator(const Deal4CardsAnimator& other)
      : Behaviour(other), Animator(other.Animator), renderers(other.renderers) {}
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
    return std::make_shared<Deal4CardsAnimator>(*this);
  }

  void Awake() override;
  void SetTexture(const std::shared_ptr<const Engine::Core::Texture>& texture);

  Engine::Core::Handle<Engine::Core::Animator> Animator;
  std::vector<Engine::Core::Handle<Engine::Core::MeshRenderer>> renderers;

  class Pool final : public Engine::Di::MemoryPool<Deal4CardsAnimator> {
   protected:
    void OnCreated(Deal4CardsAnimator& item) override;
    void OnSpawned(Deal4CardsAnimator& item) override;
    void OnDespawned(Deal4CardsAnimator& item) override;
  };

 private:
  // The renderers whose back material is set; the renderers' own material lists are not resized.
  std::vector<Engine::Core::Handle<Engine::Core::MeshRenderer>> _materials;
};

// A one-shot break animation, started by its animator's "play". Pooled; an idle one is parked far
// below the table and comes back to where it was made when spawned.
class SpadeBreakAnimator final : public Engine::Core::Behaviour {
 public:
  [[nodiscard]] static int Play();

  SpadeBreakAnimator() = default;
  SpadeBreakAnimator(const SpadeBreakAnimator& other) : Behaviour(other), Animator(other.Animator) {}
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
    return std::make_shared<SpadeBreakAnimator>(*this);
  }

  void PlayBreak();

  Engine::Core::Handle<Engine::Core::Animator> Animator;

  class Pool final : public Engine::Di::MemoryPool<SpadeBreakAnimator> {
   protected:
    void OnCreated(SpadeBreakAnimator& item) override;
    void OnSpawned(SpadeBreakAnimator& item) override;
    void OnDespawned(SpadeBreakAnimator& item) override;

   private:
    glm::vec3 _initialPosition{};
  };
};

}  // namespace Game::Services::CardAnimation::Animators
