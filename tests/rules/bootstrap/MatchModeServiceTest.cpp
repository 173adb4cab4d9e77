/*
 * Pins that a service over empty in-memory preferences reports Regular, and that SetMode stores
 * TestScoreScreen as the integer 0, which must read back as a mode and not as nothing stored.
 */
#include <memory>

#include <gtest/gtest.h>

#include "rules/bootstrap/MatchModeService.h"
#include "utils/InMemoryPlayerPrefsManager.h"

namespace {

TEST(MatchModeService, RegularUntilAModeIsStored) {
  auto prefs = std::make_shared<::Utils::InMemoryPlayerPrefsManager>();
  Ecs::MatchModeService service(prefs);
  EXPECT_EQ(service.CurrentMode(), Ecs::EMatchMode::Regular);
  service.SetMode(Ecs::EMatchMode::TestScoreScreen);
  EXPECT_EQ(prefs->GetValue<int>("MatchMode"), 0);
  EXPECT_EQ(service.CurrentMode(), Ecs::EMatchMode::TestScoreScreen);
}

}  // namespace
