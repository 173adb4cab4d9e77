#pragma once

#include <memory>

#include "presentation/views/ObjectView.h"
#include "shell/IInjectable.h"
#include "shell/audio/IQarAudio.h"

namespace Ecs::Views {

// The deck's place: sized to the screen's shape, and plays the placing sound when the upper-deck
// cards move to their slots.
class DeckView final : public ObjectView,
                       public ContainerUtil::InjectMethod<DeckView, std::shared_ptr<Shell::IQarAudio>>,
                       public IPlayedListener {
 public:
  DeckView() = default;
  DeckView(const DeckView& other) : ObjectView(other) {}
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
    return std::make_shared<DeckView>(*this);
  }

  void Construct(std::shared_ptr<Shell::IQarAudio> audio) { _audio = std::move(audio); }
  void Awake() override;
  void Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) override;
  void OnPlayed(GameEntity* entity) override;

 private:
  std::shared_ptr<Shell::IQarAudio> _audio;
};

// A foundation's or a stack's place, sized to the screen's shape.
class PileView : public ObjectView {
 public:
  void Awake() override;
};

class FoundationView final : public PileView {
 public:
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
    return std::make_shared<FoundationView>(*this);
  }
};

class StackView final : public PileView {
 public:
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
    return std::make_shared<StackView>(*this);
  }
};

// A seat of the trick-taking game the table grew from; nothing registers its listeners, and being
// called is a fault.
class PlayerView final : public ObjectView, public IDealerListener, public IDealerRemovedListener {
 public:
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
    return std::make_shared<PlayerView>(*this);
  }
  void OnDealer(GameEntity* entity) override;
  void OnDealerRemoved(GameEntity* entity) override;
};

}  // namespace Ecs::Views
