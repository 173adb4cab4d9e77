#pragma once

#include "engine/ecs/Matcher.h"

namespace Engine::Ecs {

// Which group event a collector listens to. A replace is reported as a removal then an addition,
// so it reaches collectors of every kind.
enum class GroupEvent { Added, Removed, AddedOrRemoved };

// One trigger of a collector: the group of this matcher, on this event.
struct TriggerOnEvent {
  Matcher matcher;
  GroupEvent event = GroupEvent::Added;
};

[[nodiscard]] inline TriggerOnEvent Added(Matcher matcher) { return {std::move(matcher), GroupEvent::Added}; }
[[nodiscard]] inline TriggerOnEvent Removed(Matcher matcher) { return {std::move(matcher), GroupEvent::Removed}; }
[[nodiscard]] inline TriggerOnEvent AddedOrRemoved(Matcher matcher) {
  return {std::move(matcher), GroupEvent::AddedOrRemoved};
}

}  // namespace Engine::Ecs
