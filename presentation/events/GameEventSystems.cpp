/*
 * Builds one event system per Game event and appends it to the feature, so the order of the Add
 * calls is the order in which listeners hear about a frame's changes. An event that has no Add
 * here reaches no listener, even if its type and alias exist.
 */
#include "presentation/events/GameEventSystems.h"

// The pointer must not be null, as it is dereferenced for every system. The systems use the
// reference during construction, to create their collectors.
GameEventSystems::GameEventSystems(const std::shared_ptr<Contexts>& contexts) {
  Add(std::make_shared<AvailableEventSystem>(*contexts));
  Add(std::make_shared<AvailableRemovedEventSystem>(*contexts));
  Add(std::make_shared<BackLightCardEventSystem>(*contexts));
  Add(std::make_shared<CardKeyEventSystem>(*contexts));
  Add(std::make_shared<DealerEventSystem>(*contexts));
  // Where an event has a removed twin, the twin comes directly after it, so new holders of a
  // component are announced before former ones are told of its loss.
  Add(std::make_shared<DealerRemovedEventSystem>(*contexts));
  Add(std::make_shared<DraggedEventSystem>(*contexts));
  Add(std::make_shared<DraggedRemovedEventSystem>(*contexts));
  Add(std::make_shared<FrontUpEventSystem>(*contexts));
  Add(std::make_shared<FrontUpRemovedEventSystem>(*contexts));
  Add(std::make_shared<GameResultEventSystem>(*contexts));
  Add(std::make_shared<GameStageEventSystem>(*contexts));
  Add(std::make_shared<GameStageRemovedEventSystem>(*contexts));
  Add(std::make_shared<HandMadeEventSystem>(*contexts));
  Add(std::make_shared<HandMadeRemovedEventSystem>(*contexts));
  Add(std::make_shared<LinkRemovedEventSystem>(*contexts));
  Add(std::make_shared<MovesEventSystem>(*contexts));
  Add(std::make_shared<MovesRemovedEventSystem>(*contexts));
  Add(std::make_shared<NameEventSystem>(*contexts));
  Add(std::make_shared<OwnerEventSystem>(*contexts));
  Add(std::make_shared<PlayedEventSystem>(*contexts));
  Add(std::make_shared<PlayingEventSystem>(*contexts));
  Add(std::make_shared<PlayingRemovedEventSystem>(*contexts));
  Add(std::make_shared<PositionEventSystem>(*contexts));
  Add(std::make_shared<PositionRemovedEventSystem>(*contexts));
  Add(std::make_shared<RotationEventSystem>(*contexts));
  Add(std::make_shared<SelectedEventSystem>(*contexts));
  Add(std::make_shared<SelectedRemovedEventSystem>(*contexts));
  Add(std::make_shared<TeamEventSystem>(*contexts));
  Add(std::make_shared<TextureEventSystem>(*contexts));
  Add(std::make_shared<TimerEventSystem>(*contexts));
  Add(std::make_shared<TimerRemovedEventSystem>(*contexts));
}
