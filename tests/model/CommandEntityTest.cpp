/*
 * Checks that a command entity names a card without raising its retain count, and that one drag
 * interface works on entities from two contexts.
 */
#include <gtest/gtest.h>

#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "model/generated/InputContext.h"

TEST(ActionEntity, CardPlayNamesItsTargetWithoutRetainingIt) {
  GameContext game;
  ActionContext action;
  GameEntity* card = game.CreateEntity();
  const int retainsBefore = card->retainCount();
  action.CreateEntity()->AddCardPlay(card, true);
  EXPECT_EQ(card->retainCount(), retainsBefore);
}

TEST(ActionEntity, DragInterfaceUsesEachContextsOwnIndex) {
  ActionContext action;
  InputContext input;
  // Drag is number 29 among action components but 1 among input components, so a single fixed
  // index could not satisfy both checks.
  IDragEntity& command = *action.CreateEntity();
  IDragEntity& touch = *input.CreateEntity();
  command.AddDrag(glm::vec2(1.0F, 2.0F));
  touch.AddDrag(glm::vec2(3.0F, 4.0F));
  EXPECT_TRUE(action.entities().First()->HasComponent(ActionComponentsLookup::Drag));
  EXPECT_TRUE(input.entities().First()->HasComponent(InputComponentsLookup::Drag));
  EXPECT_EQ(touch.drag()->Position, glm::vec2(3.0F, 4.0F));
}
