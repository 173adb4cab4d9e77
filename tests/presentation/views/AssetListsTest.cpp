#include <gtest/gtest.h>

#include "shell/data/DefaultPlayerSettingsBase.h"
#include "tests/presentation/views/ViewFixture.h"

// What the first start shows must exist: the default back and foreground are entries of the lists,
// and the themes offer a choice of each.
TEST(AssetLists, DefaultIndicesLieWithinTheListsOfBacksAndForegrounds) {
  PresentationSupport::ViewFixture f;
  const auto defaults = Shell::DefaultPlayerSettingsBase::Load(SOLITAIRE_ASSETS_DIR)->Settings();
  EXPECT_GE(f.cardsBase->CardBacks().size(), 3U);
  EXPECT_GE(f.foregrounds->TableForegrounds().size(), 3U);
  EXPECT_GE(defaults->CardBackTextureIndex, 0);
  EXPECT_LT(static_cast<std::size_t>(defaults->CardBackTextureIndex), f.cardsBase->CardBacks().size());
  EXPECT_GE(defaults->TableForegroundIndex, 0);
  EXPECT_LT(static_cast<std::size_t>(defaults->TableForegroundIndex), f.foregrounds->TableForegrounds().size());
  EXPECT_EQ(f.cardsBase->TotalCards(), 52);
}
