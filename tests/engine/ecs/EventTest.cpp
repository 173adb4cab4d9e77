#include "engine/ecs/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Engine::Ecs::Event;
using Engine::Ecs::SubscriptionId;

TEST(Event, ChangesDuringDispatchTakeEffectSafely) {
  Event<int> event;
  std::vector<int> calls;
  SubscriptionId second = 0;
  event.Subscribe([&](int v) {
    calls.push_back(10 + v);
    event.Unsubscribe(second);
    event.Subscribe([&](int w) { calls.push_back(30 + w); });
  });
  second = event.Subscribe([&](int v) { calls.push_back(20 + v); });
  event(1);
  EXPECT_EQ(calls, (std::vector<int>{11}));  // the second was dropped, the new one waits
  calls.clear();
  event(2);
  EXPECT_EQ(calls, (std::vector<int>{12, 32}));
}

TEST(Event, ThrowingHandlerDoesNotStopTheOthers) {
  Event<> event;
  int calls = 0;
  event.Subscribe([] { throw std::runtime_error("first"); });
  event.Subscribe([&] { ++calls; });
  EXPECT_THROW(event(), std::runtime_error);
  EXPECT_EQ(calls, 1);
}

}  // namespace
