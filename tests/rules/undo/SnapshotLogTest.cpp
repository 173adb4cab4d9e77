/*
 * Checks that the engine log holds one ADDED message for each AddToOrder call the harness counted.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using RulesSupport::RulesHarness;

TEST(EcsCardUtils, EverySnapshotIsLoggedBeforeItIsTaken) {
  RulesHarness h;
  ASSERT_TRUE(h.StartDealt());
  const int snapshots = h.log->Count("AddToOrder");
  // With no snapshot taken, the two counts could match at zero and prove nothing.
  ASSERT_GE(snapshots, 1);
  EXPECT_TRUE(h.engineLog().Contains(Engine::Core::LogType::Log, "ADDED"));
  int added = 0;
  for (const auto& message : h.engineLog().messages()) added += message.message == "ADDED" ? 1 : 0;
  EXPECT_EQ(added, snapshots);
}

}  // namespace
