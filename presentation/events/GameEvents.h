/*
 * Describes each event as a stateless struct of static members, which GameEventSystem takes as its
 * template argument. Watched and Trigger are read once, when the system creates its collector; on
 * each run Filter then decides which gathered entities go on to Deliver. Deliver dereferences the
 * listener component, and for data events the watched component too, without checking, so it
 * relies on Filter having just confirmed both. CallEach does the walk over the listeners for every
 * Deliver.
 */
#pragma once

// The 32 events of the Game context: for each, the component it watches, whether it fires when the
// component is added (or replaced) or removed, and how the listeners registered on the entity are
// called. The event systems (GameEventSystems.h) are made from these.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/ecs/GroupEvent.h"
#include "engine/ecs/Matcher.h"
#include "model/generated/GameEntity.h"
#include "model/generated/GameMatcher.h"
#include "model/generated/Listeners.h"

namespace GameEvents {

// Calls every listener of the stored list in order, without copying the list. The list is held for
// the walk (a listener may remove the listener component that stored it), and the size is read
// again at each step so that a list that grows or shrinks under a call is never read past its end;
// what a listener that changes the list during its call makes the others miss or hear twice is
// not promised. The value of an added data event is copied once before the walk, so a listener
// that replaces the component does not change what the others are told.
template <class TListener, class TCall>
void CallEach(std::shared_ptr<std::vector<TListener*>> listeners, TCall&& call) {
  // An entity can have the listener component while its list pointer is null; that counts as
  // having no listeners.
  if (!listeners) return;
  // Entries must be non-null, since each is dereferenced unchecked. Example of a list changed
  // during the walk: with three listeners, if the one at index 0 erases itself, the size drops to
  // 2, the old index 1 moves to 0 and is skipped, and the old index 2 is called at i = 1.
  for (std::size_t i = 0; i < listeners->size(); ++i) call(*(*listeners)[i]);
}

// A flag event: the component has no value, so listeners receive just the entity. If the flag is
// set and cleared again between two runs, Filter drops the entity here and the change is left to
// AvailableRemoved.
struct Available {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Available(); }
  // Tests the state at the time of the run, not at the time of the change. The second half also
  // guards Deliver, which dereferences the listener component.
  static bool Filter(const GameEntity& e) { return e.isAvailable() && e.hasAvailableListener(); }
  static void Deliver(GameEntity& e) {
    // The list pointer is passed by value, which is what keeps the list alive during the walk.
    // Capturing by reference is fine because CallEach finishes before Deliver returns.
    CallEach(e.availableListener()->value, [&](IAvailableListener& l) { l.OnAvailable(&e); });
  }
};

// Uses its own listener component, separate from the one for Available; an object that wants both
// the gain and the loss has to be registered in both.
struct AvailableRemoved {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Removed;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Available(); }
  // The negation drops an entity whose flag was cleared and set again before the run, so listeners
  // are not told of a loss that no longer holds.
  static bool Filter(const GameEntity& e) { return !e.isAvailable() && e.hasAvailableRemovedListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.availableRemovedListener()->value, [&](IAvailableRemovedListener& l) { l.OnAvailableRemoved(&e); });
  }
};

// A data event, so listeners receive the value along with the entity. It has no removed twin: when
// the component goes away, listeners hear nothing from these events and keep what they were last
// told.
struct BackLightCard {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::BackLightCard(); }
  static bool Filter(const GameEntity& e) { return e.hasBackLightCard() && e.hasBackLightCardListener(); }
  static void Deliver(GameEntity& e) {
    // Plain auto makes a copy even if the accessor yields a reference; auto& could leave later
    // listeners reading a component that an earlier one replaced or removed.
    const auto value = e.backLightCard()->Value;
    CallEach(e.backLightCardListener()->value, [&](IBackLightCardListener& l) { l.OnBackLightCard(&e, value); });
  }
};

// The key is read at delivery, not when it was set. If it changes from A to B to C between two
// runs, listeners are told C and never hear of B.
struct CardKey {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::CardKey(); }
  static bool Filter(const GameEntity& e) { return e.hasCardKey() && e.hasCardKeyListener(); }
  static void Deliver(GameEntity& e) {
    const auto value = e.cardKey()->Value;
    CallEach(e.cardKeyListener()->value, [&](ICardKeyListener& l) { l.OnCardKey(&e, value); });
  }
};

// When the flag passes from one entity to another between two runs, the new dealer's listeners are
// called before the old dealer's, because this system runs ahead of DealerRemoved. For a moment a
// listener watching both entities may therefore know of two dealers.
struct Dealer {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Dealer(); }
  static bool Filter(const GameEntity& e) { return e.isDealer() && e.hasDealerListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.dealerListener()->value, [&](IDealerListener& l) { l.OnDealer(&e); });
  }
};

struct DealerRemoved {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Removed;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Dealer(); }
  static bool Filter(const GameEntity& e) { return !e.isDealer() && e.hasDealerRemovedListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.dealerRemovedListener()->value, [&](IDealerRemovedListener& l) { l.OnDealerRemoved(&e); });
  }
};

// Runs before Position, so when a drag starts and the entity moves in the same frame, listeners
// learn of the drag first.
struct Dragged {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Dragged(); }
  static bool Filter(const GameEntity& e) { return e.isDragged() && e.hasDraggedListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.draggedListener()->value, [&](IDraggedListener& l) { l.OnDragged(&e); });
  }
};

// Also runs before Position: a position set together with the end of a drag is heard once the drag
// is known to be over.
struct DraggedRemoved {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Removed;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Dragged(); }
  static bool Filter(const GameEntity& e) { return !e.isDragged() && e.hasDraggedRemovedListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.draggedRemovedListener()->value, [&](IDraggedRemovedListener& l) { l.OnDraggedRemoved(&e); });
  }
};

// Runs before Rotation and Texture, so a listener to all three knows which way up the entity is
// before it receives that frame's rotation and picture.
struct FrontUp {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::FrontUp(); }
  static bool Filter(const GameEntity& e) { return e.isFrontUp() && e.hasFrontUpListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.frontUpListener()->value, [&](IFrontUpListener& l) { l.OnFrontUp(&e); });
  }
};

// The face-down side of FrontUp: the state is the absence of the flag, so turning an entity over
// is reported here and not as a value.
struct FrontUpRemoved {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Removed;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::FrontUp(); }
  static bool Filter(const GameEntity& e) { return !e.isFrontUp() && e.hasFrontUpRemovedListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.frontUpRemovedListener()->value, [&](IFrontUpRemovedListener& l) { l.OnFrontUpRemoved(&e); });
  }
};

// Reports a result being set or replaced. Clearing it has no event, so a listener that shows the
// result needs another signal to take it down.
struct GameResult {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::GameResult(); }
  static bool Filter(const GameEntity& e) { return e.hasGameResult() && e.hasGameResultListener(); }
  static void Deliver(GameEntity& e) {
    const auto value = e.gameResult()->Value;
    CallEach(e.gameResultListener()->value, [&](IGameResultListener& l) { l.OnGameResult(&e, value); });
  }
};

// Replacing the stage arrives here as an added event carrying the new stage.
struct GameStage {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::GameStage(); }
  static bool Filter(const GameEntity& e) { return e.hasGameStage() && e.hasGameStageListener(); }
  static void Deliver(GameEntity& e) {
    const auto value = e.gameStage()->Value;
    CallEach(e.gameStageListener()->value, [&](IGameStageListener& l) { l.OnGameStage(&e, value); });
  }
};

// Fires when the entity is left without a stage. A replacement does not count, since
// hasGameStage() is still true when Filter runs.
struct GameStageRemoved {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Removed;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::GameStage(); }
  static bool Filter(const GameEntity& e) { return !e.hasGameStage() && e.hasGameStageRemovedListener(); }
  static void Deliver(GameEntity& e) {
    // No stage is passed because the component is already gone; a listener that needs the last one
    // must have kept it from OnGameStage.
    CallEach(e.gameStageRemovedListener()->value, [&](IGameStageRemovedListener& l) { l.OnGameStageRemoved(&e); });
  }
};

// Hears both the first value and later replacements, and the call does not tell them apart.
struct HandMade {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::HandMade(); }
  static bool Filter(const GameEntity& e) { return e.hasHandMade() && e.hasHandMadeListener(); }
  static void Deliver(GameEntity& e) {
    const auto value = e.handMade()->Value;
    CallEach(e.handMadeListener()->value, [&](IHandMadeListener& l) { l.OnHandMade(&e, value); });
  }
};

struct HandMadeRemoved {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Removed;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::HandMade(); }
  // If the component was removed and added again before the run, this rejects the entity, and
  // HandMade delivers the new value instead.
  static bool Filter(const GameEntity& e) { return !e.hasHandMade() && e.hasHandMadeRemovedListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.handMadeRemovedListener()->value, [&](IHandMadeRemovedListener& l) { l.OnHandMadeRemoved(&e); });
  }
};

// The one removal event without an added twin: gaining a link is not announced. Replacing one link
// by another is not announced either, because hasLink() still holds.
struct LinkRemoved {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Removed;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Link(); }
  static bool Filter(const GameEntity& e) { return !e.hasLink() && e.hasLinkRemovedListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.linkRemovedListener()->value, [&](ILinkRemovedListener& l) { l.OnLinkRemoved(&e); });
  }
};

// Sends the current value, not the difference from the previous one; a listener that needs the
// change must remember what it heard before.
struct Moves {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Moves(); }
  static bool Filter(const GameEntity& e) { return e.hasMoves() && e.hasMovesListener(); }
  static void Deliver(GameEntity& e) {
    const auto value = e.moves()->Value;
    CallEach(e.movesListener()->value, [&](IMovesListener& l) { l.OnMoves(&e, value); });
  }
};

// Means the component is gone, which is different from a value of zero; the latter would arrive
// through Moves.
struct MovesRemoved {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Removed;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Moves(); }
  static bool Filter(const GameEntity& e) { return !e.hasMoves() && e.hasMovesRemovedListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.movesRemovedListener()->value, [&](IMovesRemovedListener& l) { l.OnMovesRemoved(&e); });
  }
};

// Registering a listener does not by itself replay the name: delivery starts from a change of the
// Name component, not of the listener component.
struct Name {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Name(); }
  static bool Filter(const GameEntity& e) { return e.hasName() && e.hasNameListener(); }
  static void Deliver(GameEntity& e) {
    const auto value = e.name()->Value;
    CallEach(e.nameListener()->value, [&](INameListener& l) { l.OnName(&e, value); });
  }
};

struct Owner {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Owner(); }
  static bool Filter(const GameEntity& e) { return e.hasOwner() && e.hasOwnerListener(); }
  static void Deliver(GameEntity& e) {
    // The owner is passed as its Uid, so listeners receive an identifier and not the owning
    // entity.
    const auto value = e.owner()->Uid;
    CallEach(e.ownerListener()->value, [&](IOwnerListener& l) { l.OnOwner(&e, value); });
  }
};

// A flag event without a removed twin. Clearing the flag is not reported, and a flag set and
// cleared between two runs leaves no trace for listeners.
struct Played {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Played(); }
  static bool Filter(const GameEntity& e) { return e.isPlayed() && e.hasPlayedListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.playedListener()->value, [&](IPlayedListener& l) { l.OnPlayed(&e); });
  }
};

// As with Dealer, when the flag moves between entities, the entity that gains it is announced
// before PlayingRemoved reports the one that lost it.
struct Playing {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Playing(); }
  static bool Filter(const GameEntity& e) { return e.isPlaying() && e.hasPlayingListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.playingListener()->value, [&](IPlayingListener& l) { l.OnPlaying(&e); });
  }
};

struct PlayingRemoved {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Removed;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Playing(); }
  static bool Filter(const GameEntity& e) { return !e.isPlaying() && e.hasPlayingRemovedListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.playingRemovedListener()->value, [&](IPlayingRemovedListener& l) { l.OnPlayingRemoved(&e); });
  }
};

// Several moves between two runs reach listeners as the final position, so they cannot rebuild the
// path from these calls.
struct Position {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Position(); }
  static bool Filter(const GameEntity& e) { return e.hasPosition() && e.hasPositionListener(); }
  static void Deliver(GameEntity& e) {
    const auto value = e.position()->Value;
    CallEach(e.positionListener()->value, [&](IPositionListener& l) { l.OnPosition(&e, value); });
  }
};

struct PositionRemoved {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Removed;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Position(); }
  // The old position cannot be read here, as the entity no longer has the component when it
  // passes.
  static bool Filter(const GameEntity& e) { return !e.hasPosition() && e.hasPositionRemovedListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.positionRemovedListener()->value, [&](IPositionRemovedListener& l) { l.OnPositionRemoved(&e); });
  }
};

// Delivered after Position in the same frame, so a listener to both has the new place before the
// new rotation.
struct Rotation {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Rotation(); }
  static bool Filter(const GameEntity& e) { return e.hasRotation() && e.hasRotationListener(); }
  static void Deliver(GameEntity& e) {
    const auto value = e.rotation()->Value;
    CallEach(e.rotationListener()->value, [&](IRotationListener& l) { l.OnRotation(&e, value); });
  }
};

// When the selection moves from one entity to another between two runs, the new one is announced
// first; code that keeps a single current selection must not let the later SelectedRemoved call
// clear it.
struct Selected {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Selected(); }
  static bool Filter(const GameEntity& e) { return e.isSelected() && e.hasSelectedListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.selectedListener()->value, [&](ISelectedListener& l) { l.OnSelected(&e); });
  }
};

// The entity passed is the one that lost the flag, so a listener can compare it with the selection
// it holds before resetting anything.
struct SelectedRemoved {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Removed;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Selected(); }
  static bool Filter(const GameEntity& e) { return !e.isSelected() && e.hasSelectedRemovedListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.selectedRemovedListener()->value, [&](ISelectedRemovedListener& l) { l.OnSelectedRemoved(&e); });
  }
};

// Announces the team when it is set or replaced; taking the component off is silent.
struct Team {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Team(); }
  static bool Filter(const GameEntity& e) { return e.hasTeam() && e.hasTeamListener(); }
  static void Deliver(GameEntity& e) {
    const auto value = e.team()->Value;
    CallEach(e.teamListener()->value, [&](ITeamListener& l) { l.OnTeam(&e, value); });
  }
};

struct Texture {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Texture(); }
  static bool Filter(const GameEntity& e) { return e.hasTexture() && e.hasTextureListener(); }
  static void Deliver(GameEntity& e) {
    // Read once before the walk, so all listeners of the entity get the same picture even if one
    // of them replaces the component.
    const auto value = e.texture()->Value;
    CallEach(e.textureListener()->value, [&](ITextureListener& l) { l.OnTexture(&e, value); });
  }
};

// Runs after the other value events, so a timer listener already knows the frame's changes of
// stage, position and the like.
struct Timer {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Added;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Timer(); }
  static bool Filter(const GameEntity& e) { return e.hasTimer() && e.hasTimerListener(); }
  static void Deliver(GameEntity& e) {
    const auto value = e.timer()->Value;
    CallEach(e.timerListener()->value, [&](ITimerListener& l) { l.OnTimer(&e, value); });
  }
};

// The last event of the frame. A timer removed and started again before the run is reported by
// Timer alone.
struct TimerRemoved {
  static constexpr Engine::Ecs::GroupEvent Trigger = Engine::Ecs::GroupEvent::Removed;
  static const Engine::Ecs::Matcher& Watched() { return GameMatcher::Timer(); }
  static bool Filter(const GameEntity& e) { return !e.hasTimer() && e.hasTimerRemovedListener(); }
  static void Deliver(GameEntity& e) {
    CallEach(e.timerRemovedListener()->value, [&](ITimerRemovedListener& l) { l.OnTimerRemoved(&e); });
  }
};

}  // namespace GameEvents
