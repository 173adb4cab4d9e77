/*
 * Pins the component numbering of the four contexts: the total, the name at every index, and a few
 * selected constants and types. The literal lists are the expected order, so adding, removing or
 * moving a component shifts the numbers after it and the matching list has to change too. Each
 * test passes its list to one shared helper, then checks separately what the name table cannot
 * show.
 */
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "model/generated/ActionComponentsLookup.h"
#include "model/generated/Components.h"
#include "model/generated/GameComponentsLookup.h"
#include "model/generated/InputComponentsLookup.h"
#include "model/generated/SignalComponentsLookup.h"

namespace {

// Takes the lookup as a template argument because its totals and names are static members, with no
// object to pass. List position is the expected index.
template <class Lookup>
void ExpectNumbering(const std::vector<std::string>& names) {
  // A wrong total ends the helper here, which keeps the loop from reading past the end of the name
  // table. The calling test still carries on with its own checks.
  ASSERT_EQ(static_cast<std::size_t>(Lookup::TotalComponents), names.size());
  for (std::size_t index = 0; index < names.size(); ++index) {
    SCOPED_TRACE(names[index]);
    EXPECT_EQ(Lookup::componentNames[index], names[index]) << "at index " << index;
  }
}

}  // namespace

// The order is not purely alphabetical: listeners stand at both ends and Destroyed is at 9, so a
// new entry cannot be placed by sorting the names.
TEST(ComponentsLookup, GameNumberingFollowsNamesWithEngineInstanceIdAfterUid) {
  ExpectNumbering<GameComponentsLookup>({
      "AvailableListener", "AvailableRemovedListener", "BackLightCardListener", "CardKeyListener",
      "CardStackStartCount", "DealerListener", "DealerRemovedListener", "DraggedListener", "DraggedRemovedListener",
      "Destroyed", "BackLightCard", "CardKey", "CardStack", "ChildCards", "Deck", "DraggingCard", "Ai", "Available",
      "Camera", "CardPlace", "Dealer", "Dragged", "FrontUp", "Gamer", "InDeck", "InFoundation", "InHand", "InStack",
      "Instantiate", "InUpperDeck", "Moving", "Played", "Player", "Playing", "Selected", "Foundation",
      "FoundationIndex", "FromDeckPlace", "GameRound", "GameStage", "HandMade", "Index", "LastCard", "Link", "Moves",
      "Name", "ObjectType", "OrderFromUnderDeck", "OrderIndex", "Owner", "Parent", "Position", "Prefab", "Rotation",
      "RoundNumber", "GameResult", "RoundResult", "Score", "TrickResult", "WinScore", "StackIndex", "StartPosition",
      "Table", "TableSettings", "UpperDeck", "TablePositionType", "TargetTransform", "Team", "Texture", "Timer",
      "Transform", "TrickCurrentCardSuit", "Uid", "EngineInstanceId", "FrontUpListener", "FrontUpRemovedListener",
      "GameResultListener", "GameStageListener", "GameStageRemovedListener", "HandMadeListener",
      "HandMadeRemovedListener", "LinkRemovedListener", "MovesListener", "MovesRemovedListener", "NameListener",
      "OwnerListener", "PlayedListener", "PlayingListener", "PlayingRemovedListener", "PositionListener",
      "PositionRemovedListener", "RotationListener", "SelectedListener", "SelectedRemovedListener", "TeamListener",
      "TextureListener", "TimerListener", "TimerRemovedListener",
  });
  // The helper reads only the name table, so the named constants need checks of their own.
  // Counting from 0, CardKey is the twelfth entry and gets 11.
  EXPECT_EQ(GameComponentsLookup::CardKey, 11);
  EXPECT_EQ(GameComponentsLookup::Uid, 72);
  EXPECT_EQ(GameComponentsLookup::EngineInstanceId, 73);
  // The type table must run parallel to the names. The registered name drops the class's
  // "Component" ending, while CardStackStartCount below is used as it stands.
  EXPECT_EQ(GameComponentsLookup::componentTypes[73],
            std::type_index(typeid(Ecs::Game::Components::EngineInstanceIdComponent)));
  EXPECT_EQ(GameComponentsLookup::componentTypes[4], std::type_index(typeid(CardStackStartCount)));
}

TEST(ComponentsLookup, ActionNumberingFollowsNames) {
  ExpectNumbering<ActionComponentsLookup>({
      "AddOrder", "AutoCollect", "CalculateScore", "CalcWinner", "CardPlay", "DealCards", "EndDragCard",
      "StartDragCard", "GoBackToDeck", "GoNextStage", "Hint", "LeftHand", "MagicStick", "MoveDeck", "PlayCard",
      "PlayDeck", "RecalculateCardsPositionsInHand", "RecalculateOrder", "RestartRound", "SetAvailableCards",
      "ShowMove", "ShowScore", "Shuffle", "StartNewGame", "StartNewRound", "EndTrick", "StartTrick", "UndoStep",
      "Destroyed", "Drag",
  });
  // Drag is the last of 30 entries, so this also guards against anything being added after it.
  EXPECT_EQ(ActionComponentsLookup::Drag, 29);
  // One class, an index in each context that holds it.
  EXPECT_EQ(ActionComponentsLookup::componentTypes[ActionComponentsLookup::Destroyed],
            std::type_index(typeid(Ecs::Common::Components::Flags::DestroyedComponent)));
}

TEST(ComponentsLookup, InputNumberingFollowsNames) {
  // Destroyed is 0 here but 28 in the action list and 9 in the game list, so an index is
  // meaningful only together with its own context.
  ExpectNumbering<InputComponentsLookup>({"Destroyed", "Drag", "PointerDown", "PointerUp"});
  EXPECT_EQ(InputComponentsLookup::componentTypes[InputComponentsLookup::Drag],
            std::type_index(typeid(Ecs::Input::Components::DragComponent)));
}

TEST(ComponentsLookup, SignalNumberingFollowsNames) {
  ExpectNumbering<SignalComponentsLookup>({"Destroyed", "SignalDisplayScoreScreen", "SignalDisplayWinner", "SignalGameStart"});
  // A literal index is used on purpose of position: entry 2 follows Destroyed at 0 and
  // SignalDisplayScoreScreen at 1.
  EXPECT_EQ(SignalComponentsLookup::componentTypes[2], std::type_index(typeid(Ecs::Signals::Components::SignalDisplayWinner)));
}
