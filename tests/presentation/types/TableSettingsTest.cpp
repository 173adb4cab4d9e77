/*
 * Pins down the value types that carry the table's layout: copying the settings copies pointers to
 * the lists, and an unset transform has a zero quaternion.
 */
#include "presentation/types/TableSettings.h"

#include <gtest/gtest.h>

using Core::Models::TableSettings;
using Core::Models::TransformList;
using Core::Utils::TransformInfo;

TEST(TableSettings, CopiesShareTheLists) {
  TableSettings layout;
  layout.FromDeckPlaces = std::make_shared<TransformList>();
  const TableSettings copy = layout;
  // Pushed after the copy was made, so the copy sees the place only because both hold one list.
  layout.FromDeckPlaces->push_back(TransformInfo(glm::vec3(1.0F, 2.0F, 3.0F), glm::quat(1.0F, 0.0F, 0.0F, 0.0F)));
  ASSERT_EQ(copy.FromDeckPlaces, layout.FromDeckPlaces);
  EXPECT_EQ(copy.FromDeckPlaces->size(), 1U);
}

TEST(TransformInfo, UnsetRotationIsAllZeroNotIdentity) {
  const TransformInfo unset;
  EXPECT_EQ(unset.Position, glm::vec3(0.0F));
  EXPECT_EQ(unset.Rotation, glm::quat(0.0F, 0.0F, 0.0F, 0.0F));
}

TEST(TransformInfo, TextFormNamesBothValuesInTheEnginesForms) {
  const TransformInfo place(glm::vec3(1.0F, -2.5F, 3.0F), glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
  // glm's constructor takes w first and the text prints it last, so the identity's 1 moves to the
  // end.
  EXPECT_EQ(place.ToString(), "Position: (1.00, -2.50, 3.00), Rotation: (0.00000, 0.00000, 0.00000, 1.00000)");
}
