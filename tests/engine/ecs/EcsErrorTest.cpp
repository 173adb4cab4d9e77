/*
 * Checks that what() joins message and hint with a line break, and that both can be read
 * separately.
 */
#include "engine/ecs/EcsError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EcsError, ShowsMessageLineBreakHint) {
  const Engine::Ecs::EcsError error("Could not set Score!", "Use Replace.");
  EXPECT_EQ(std::string(error.what()), "Could not set Score!\nUse Replace.");
  EXPECT_EQ(error.message(), "Could not set Score!");
  EXPECT_EQ(error.hint(), "Use Replace.");
}

}  // namespace
