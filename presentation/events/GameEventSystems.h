#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/Contexts.h"
#include "presentation/events/GameEvents.h"
#include "rules/installer/Feature.h"

// Carries the changes of one watched Game component to the listeners registered on the changed
// entity, once per frame: every entity gathered since the last run that then passes the event's
// filter (the change still holds and the entity has listeners) is handed to each of its listeners,
// with the component's value read once for an added data event.
template <class TEvent>
class GameEventSystem final : public Engine::Ecs::ReactiveSystem<GameEntity> {
 public:
  explicit GameEventSystem(Contexts& contexts)
      : ReactiveSystem(contexts.game().CreateCollector(TEvent::Watched(), TEvent::Trigger)) {}
  using ReactiveSystem::Execute;

 private:
  bool Filter(GameEntity* entity) override { return TEvent::Filter(*entity); }
  void Execute(std::vector<GameEntity*>& entities) override {
    for (GameEntity* entity : entities) TEvent::Deliver(*entity);
  }
};

using AvailableEventSystem = GameEventSystem<GameEvents::Available>;
using AvailableRemovedEventSystem = GameEventSystem<GameEvents::AvailableRemoved>;
using BackLightCardEventSystem = GameEventSystem<GameEvents::BackLightCard>;
using CardKeyEventSystem = GameEventSystem<GameEvents::CardKey>;
using DealerEventSystem = GameEventSystem<GameEvents::Dealer>;
using DealerRemovedEventSystem = GameEventSystem<GameEvents::DealerRemoved>;
using DraggedEventSystem = GameEventSystem<GameEvents::Dragged>;
using DraggedRemovedEventSystem = GameEventSystem<GameEvents::DraggedRemoved>;
using FrontUpEventSystem = GameEventSystem<GameEvents::FrontUp>;
using FrontUpRemovedEventSystem = GameEventSystem<GameEvents::FrontUpRemoved>;
using GameResultEventSystem = GameEventSystem<GameEvents::GameResult>;
using GameStageEventSystem = GameEventSystem<GameEvents::GameStage>;
using GameStageRemovedEventSystem = GameEventSystem<GameEvents::GameStageRemoved>;
using HandMadeEventSystem = GameEventSystem<GameEvents::HandMade>;
using HandMadeRemovedEventSystem = GameEventSystem<GameEvents::HandMadeRemoved>;
using LinkRemovedEventSystem = GameEventSystem<GameEvents::LinkRemoved>;
using MovesEventSystem = GameEventSystem<GameEvents::Moves>;
using MovesRemovedEventSystem = GameEventSystem<GameEvents::MovesRemoved>;
using NameEventSystem = GameEventSystem<GameEvents::Name>;
using OwnerEventSystem = GameEventSystem<GameEvents::Owner>;
using PlayedEventSystem = GameEventSystem<GameEvents::Played>;
using PlayingEventSystem = GameEventSystem<GameEvents::Playing>;
using PlayingRemovedEventSystem = GameEventSystem<GameEvents::PlayingRemoved>;
using PositionEventSystem = GameEventSystem<GameEvents::Position>;
using PositionRemovedEventSystem = GameEventSystem<GameEvents::PositionRemoved>;
using RotationEventSystem = GameEventSystem<GameEvents::Rotation>;
using SelectedEventSystem = GameEventSystem<GameEvents::Selected>;
using SelectedRemovedEventSystem = GameEventSystem<GameEvents::SelectedRemoved>;
using TeamEventSystem = GameEventSystem<GameEvents::Team>;
using TextureEventSystem = GameEventSystem<GameEvents::Texture>;
using TimerEventSystem = GameEventSystem<GameEvents::Timer>;
using TimerRemovedEventSystem = GameEventSystem<GameEvents::TimerRemoved>;

// The 32 event systems in their running order, which is alphabetical by event name: within one
// frame a card hears of its availability before it hears of its drag.
class GameEventSystems final : public Ecs::Feature {
 public:
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<Contexts>>;

  explicit GameEventSystems(const std::shared_ptr<Contexts>& contexts);
};
