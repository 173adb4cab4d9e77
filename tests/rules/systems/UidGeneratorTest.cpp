/*
 * Checks the static id generator: where its counter wraps, how reserved ids are passed over, and
 * that clearing restarts it at zero.
 */
#include <gtest/gtest.h>

#include "rules/systems/UidGenerator.h"

namespace {

using Ecs::UidGenerator;

// The generator's state is static, so each test clears it on entry and exit to keep ids from
// leaking into the next.
struct FreshGenerator {
  FreshGenerator() { UidGenerator::Clear(); }
  ~FreshGenerator() { UidGenerator::Clear(); }
};

TEST(UidGenerator, CounterWrapsBeforeTheLargestValue) {
  FreshGenerator fresh;
  UidGenerator::Current(2147483646);
  EXPECT_EQ(UidGenerator::NextUid(), 2147483646);
  EXPECT_EQ(UidGenerator::NextUid(), 0);
}

TEST(UidGenerator, NextSkipsReservedValues) {
  FreshGenerator fresh;
  UidGenerator::Reserve(::Utils::Uid(0));
  UidGenerator::Reserve(::Utils::Uid(1));
  UidGenerator::Reserve(::Utils::Uid(3));
  EXPECT_EQ(UidGenerator::Next(), ::Utils::Uid(2));
  EXPECT_EQ(UidGenerator::Next(), ::Utils::Uid(4));
}

TEST(UidGenerator, ClearStartsAgainAtZero) {
  FreshGenerator fresh;
  for (int i = 0; i < 100; ++i) (void)UidGenerator::Next();
  UidGenerator::Clear();
  EXPECT_EQ(UidGenerator::Next(), ::Utils::Uid(0));
}

}  // namespace
