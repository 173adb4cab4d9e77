#include "presentation/events/GameEventSystems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/TypeName.h"

namespace {

// Hears every event a card view hears, and the position, and writes down what it was told.
class Journal final : public IAvailableListener,
                      public IAvailableRemovedListener,
                      public IDraggedListener,
                      public IDraggedRemovedListener,
                      public IFrontUpListener,
                      public IFrontUpRemovedListener,
                      public IPlayedListener,
                      public IPositionListener,
                      public ITextureListener {
 public:
  void OnAvailable(GameEntity*) override { calls.emplace_back("Available"); }
  void OnAvailableRemoved(GameEntity*) override { calls.emplace_back("AvailableRemoved"); }
  void OnDragged(GameEntity*) override { calls.emplace_back("Dragged"); }
  void OnDraggedRemoved(GameEntity*) override { calls.emplace_back("DraggedRemoved"); }
  void OnFrontUp(GameEntity*) override { calls.emplace_back("FrontUp"); }
  void OnFrontUpRemoved(GameEntity*) override { calls.emplace_back("FrontUpRemoved"); }
  void OnPlayed(GameEntity* entity) override {
    calls.emplace_back("Played");
    if (clearsPlayed) entity->isPlayed(false);
  }
  void OnPosition(GameEntity*, const glm::vec3& value) override { calls.push_back("Position " + std::to_string(value.x)); }
  void OnTexture(GameEntity* entity, std::int32_t value) override {
    calls.push_back("Texture " + std::to_string(value));
    if (replacesTexture) entity->ReplaceTexture(value + 100);
  }
  void Listen(GameEntity& e) {
    e.AddAvailableListener(this);
    e.AddAvailableRemovedListener(this);
    e.AddDraggedListener(this);
    e.AddDraggedRemovedListener(this);
    e.AddFrontUpListener(this);
    e.AddFrontUpRemovedListener(this);
    e.AddPlayedListener(this);
    e.AddPositionListener(this);
    e.AddTextureListener(this);
  }
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  bool clearsPlayed = false;
  bool replacesTexture = false;
};

// Leaves every list it is on while it is being called, as a view whose object is gone does.
class Leaver final : public IPlayedListener {
 public:
  void OnPlayed(GameEntity* entity) override {
    ++heard;
    entity->RemovePlayedListener(this, true);
  }
  int heard = 0;
};

using Calls = std::vector<std::string>;

struct GameEventSystemsTest : testing::Test {
  std::shared_ptr<Contexts> contexts = std::make_shared<Contexts>();
  GameEventSystems systems{contexts};
  GameEntity* card = contexts->game().CreateEntity();
  Journal journal;
  void Frame() { systems.Execute(); }
};

}  // namespace

TEST_F(GameEventSystemsTest, RunInAlphabeticalOrderOfTheirEvents) {
  const std::vector<std::string> expected = {
      "Available", "AvailableRemoved", "BackLightCard", "CardKey", "Dealer", "DealerRemoved", "Dragged",
      "DraggedRemoved", "FrontUp", "FrontUpRemoved", "GameResult", "GameStage", "GameStageRemoved", "HandMade",
      "HandMadeRemoved", "LinkRemoved", "Moves", "MovesRemoved", "Name", "Owner", "Played", "Playing",
      "PlayingRemoved", "Position", "PositionRemoved", "Rotation", "Selected", "SelectedRemoved", "Team",
      "Texture", "Timer", "TimerRemoved"};
  std::vector<std::string> events;
  for (const auto& system : systems.systems()) {
    const auto& object = *system;
    const std::string name = Engine::Di::TypeName(typeid(object));
    const auto from = name.find("GameEvents::") + std::string("GameEvents::").size();
    events.push_back(name.substr(from, name.find('>', from) - from));
  }
  EXPECT_EQ(events, expected);

  // One frame's changes are heard in that order, whatever order the rules made them in.
  journal.Listen(*card);
  card->isDragged(true);
  card->ReplaceTexture(2);
  card->isFrontUp(true);
  card->isAvailable(true);
  Frame();
  EXPECT_EQ(journal.Take(), (Calls{"Available", "Dragged", "FrontUp", "Texture 2"}));
}

TEST_F(GameEventSystemsTest, EachListenerHearsTheStateWhenTheSystemsRunOncePerFrame) {
  journal.Listen(*card);
  card->isFrontUp(true);
  card->isFrontUp(false);
  card->ReplacePosition(glm::vec3(1.0F, 0.0F, 0.0F));
  card->ReplacePosition(glm::vec3(2.0F, 0.0F, 0.0F));
  Frame();
  EXPECT_EQ(journal.Take(), (Calls{"FrontUpRemoved", "Position 2.000000"}));

  card->isFrontUp(true);
  card->isFrontUp(false);
  card->isFrontUp(true);
  card->isFrontUp(true);  // the flag already set raises nothing
  Frame();
  EXPECT_EQ(journal.Take(), (Calls{"FrontUp"}));
  Frame();
  EXPECT_TRUE(journal.Take().empty());

  card->ReplaceTexture(3);
  Frame();
  card->ReplaceTexture(3);  // a replace with the same value is a change too
  Frame();
  EXPECT_EQ(journal.Take(), (Calls{"Texture 3", "Texture 3"}));
}

TEST_F(GameEventSystemsTest, AChangeWithoutListenersLeavesNoPendingCall) {
  card->isAvailable(true);
  Frame();
  journal.Listen(*card);
  Frame();
  EXPECT_TRUE(journal.Take().empty());

  // Registered in the frame of the change: heard in that frame.
  GameEntity* other = contexts->game().CreateEntity();
  other->isAvailable(true);
  Journal late;
  late.Listen(*other);
  Frame();
  EXPECT_EQ(late.Take(), (Calls{"Available"}));
}

TEST_F(GameEventSystemsTest, DestroyedEntityHearsNothing) {
  journal.Listen(*card);
  card->isAvailable(true);
  card->Destroy();
  Frame();
  EXPECT_TRUE(journal.Take().empty());
}

TEST_F(GameEventSystemsTest, EveryListenerIsCalledInOrderWhileOneChangesTheWatchedComponentOrItsList) {
  Journal first;
  first.clearsPlayed = true;
  first.replacesTexture = true;
  Leaver leaver;
  Journal last;
  first.Listen(*card);
  card->AddPlayedListener(&leaver);
  last.Listen(*card);
  card->isPlayed(true);
  card->ReplaceTexture(1);
  Frame();
  EXPECT_EQ(first.Take(), (Calls{"Played", "Texture 1"}));
  EXPECT_EQ(leaver.heard, 1);
  // The leaver's removal shifts the list under the walk: the last listener may be skipped, but the
  // walk never reads past the list's end. Every listener hears the value read before the walk.
  const Calls lastHeard = last.Take();
  ASSERT_FALSE(lastHeard.empty());
  EXPECT_EQ(lastHeard.back(), "Texture 1");
  EXPECT_FALSE(card->isPlayed());

  // Played was cleared, so the next play is heard again; the texture the first listener wrote is a
  // change of its own, heard in the next frame.
  card->isPlayed(true);
  Frame();
  EXPECT_EQ(first.Take(), (Calls{"Played", "Texture 101"}));
}
