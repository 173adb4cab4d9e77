#pragma once

#include <memory>

#include "engine/core/BoxCollider.h"
#include "engine/core/Color.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "presentation/views/ObjectView.h"
#include "shell/IInjectable.h"
#include "shell/audio/IQarAudio.h"
#include "shell/data/ICardsBase.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Ecs::Views {

// A card on the table: its face and the chosen back on the two materials of its mesh, turned face
// up or down by a short tween, dimmed while the card is not available, a glow behind it pulsing
// while the idle hint points at it, and the placing sound when it is played. Its collider is on
// exactly while the card is available and not carried, so face-down and closed cards are never
// touched and a release finds what lies under the carried cards, whatever order the two changes
// come in.
class CardView final : public ObjectView,
                       public ContainerUtil::InjectMethod<CardView, std::shared_ptr<Shell::IQarAudio>,
                                                          std::shared_ptr<Shell::ICardsBase>,
                                                          std::shared_ptr<Shell::IPlayerSettingsService>>,
                       public ICardKeyListener,
                       public IFrontUpListener,
                       public IFrontUpRemovedListener,
                       public IDraggedListener,
                       public IDraggedRemovedListener,
                       public IAvailableListener,
                       public IAvailableRemovedListener,
                       public IPlayedListener,
                       public ITextureListener,
                       public IBackLightCardListener {
 public:
  static constexpr float FlipDuration = 0.1F;
  static constexpr float PulseHalfPeriod = 0.9F;
  static constexpr const char* PlaceSound = "cardPlace3";

  CardView() = default;
  // A copy keeps what is authored (the tint, the glow object), not the bindings.
  CardView(const CardView& other)
      : ObjectView(other), notAvailableColor(other.notAvailableColor), backLight(other.backLight) {}
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
    return std::make_shared<CardView>(*this);
  }

  void Construct(std::shared_ptr<Shell::IQarAudio> audio, std::shared_ptr<Shell::ICardsBase> cardsBase,
                 std::shared_ptr<Shell::IPlayerSettingsService> playerSettings);
  void Awake() override;
  void OnDestroy() override;

  void Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) override;
  void OnCardKey(GameEntity* entity, const Core::Cards::CardKey& value) override;
  void OnFrontUp(GameEntity* entity) override;
  void OnFrontUpRemoved(GameEntity* entity) override;
  void OnDragged(GameEntity* entity) override;
  void OnDraggedRemoved(GameEntity* entity) override;
  void OnAvailable(GameEntity* entity) override;
  void OnAvailableRemoved(GameEntity* entity) override;
  void OnPlayed(GameEntity* entity) override;
  void OnTexture(GameEntity* entity, std::int32_t value) override;
  void OnBackLightCard(GameEntity* entity, bool value) override;

  // Authored: the tint of an unavailable card's face, and the glow object behind the card.
  Engine::Core::Color notAvailableColor{0.62F, 0.62F, 0.66F, 1.0F};
  Engine::Core::Handle<Engine::Core::SceneObject> backLight;

  // What the card shows, for the renderer's tests and the scenarios.
  [[nodiscard]] Engine::Core::Material* frontMaterial() const;
  [[nodiscard]] Engine::Core::Material* backMaterial() const;
  [[nodiscard]] bool isPulsing() const noexcept { return _sequence != nullptr; }

 private:
  void SetCardKey(const Core::Cards::CardKey& value);
  void SetFrontUp(bool value);
  void SetDragged(bool val);
  void SetAvailable(bool val);
  void SetSequence(bool value);
  void UpdateCollider();
  [[nodiscard]] bool horiz() const;

  std::shared_ptr<Shell::IQarAudio> _qarAudio;
  std::shared_ptr<Shell::ICardsBase> _cardsBase;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettingsService;
  Engine::Core::Handle<Engine::Core::MeshRenderer> _renderer;
  Engine::Core::Handle<Engine::Core::BoxCollider> _collider;
  Engine::Core::Handle<Engine::Core::SpriteRenderer> _sprite;
  Engine::Tween::SequencePtr _sequence;
  bool _available = false;
  bool _dragged = false;
};

}  // namespace Ecs::Views
