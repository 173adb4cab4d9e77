/*
 * Checks the table of systems that the installer hands out, without running any of them. One test
 * looks at each row alone, the other compares each row with the one before it, so the rows must
 * already stand in running order.
 */
#include <gtest/gtest.h>

#include "rules/installer/EcsClientInstaller.h"

namespace {

using Ecs::Generated::Installer::EcsClientInstaller;
using Ecs::Installer::ExecutionType;

TEST(EcsClientInstaller, EveryRowIsAClientSystemWithOneFeature) {
  for (const EcsClientInstaller::Row& row : EcsClientInstaller::Table()) {
    SCOPED_TRACE(std::string(row.System));
    EXPECT_EQ(row.Mark.Type, ExecutionType::Client);
    EXPECT_EQ(row.Mark.Features.size(), 1U);
    EXPECT_FALSE(row.Debug);
  }
}

// The groups decide first and the order only within a group; equal orders keep the table's order.
TEST(EcsClientInstaller, GroupsRunInPriorityOrderAndOrderNeverDecreasesWithinAGroup) {
  const auto table = EcsClientInstaller::Table();
  // Starts at the second row, since the first has none before it; a table of fewer than two rows
  // passes.
  for (std::size_t i = 1; i < table.size(); ++i) {
    SCOPED_TRACE(std::string(table[i].System));
    const auto& previous = table[i - 1].Mark;
    const auto& current = table[i].Mark;
    ASSERT_LE(static_cast<int>(previous.Priority), static_cast<int>(current.Priority));
    if (previous.Priority == current.Priority) {
      EXPECT_LE(previous.Order, current.Order);
    }
  }
}

}  // namespace
