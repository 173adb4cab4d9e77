/*
 * Loads the asset files that ship with the game and checks that they are complete and fit
 * together: cards, templates, cameras and default settings. The later tests build small asset
 * objects by hand, or write a damaged file, to pin down error messages, duplicate names and the
 * limits of the random pickers.
 */
#include "shell/data/DataAssets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "tests/support/EngineHarness.h"

namespace {

using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;

// The picker returns the lower bound, which keeps random choices made from these assets the same
// in each run.
Shell::DataAssets Shipped() {
    return Shell::DataAssets::Load(SOLITAIRE_ASSETS_DIR, [](int min, int) { return min; });
}

TEST(DataAssets, ShippedCardSetHasEachOfThe52CardsOnce) {
    const auto assets = Shipped();
    EXPECT_EQ(assets.cardsBase->TotalCards(), 52);
    // Four suits times the ranks 2 to 14 make 52 lookups. A texture name used for two cards would
    // collapse in the set and leave fewer than 52.
    std::set<std::string> faces;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
            faces.insert(assets.cardsBase->GetCardTexture(static_cast<ECardRank>(rank), static_cast<ECardSuit>(suit))->name());
    EXPECT_EQ(faces.size(), 52U);
    EXPECT_FALSE(assets.cardsBase->CardBacks().empty());
    EXPECT_FALSE(assets.tableForegroundBase->TableForegrounds().empty());
}

TEST(DataAssets, ShippedTemplatesCoverEveryNameTheGameAsksFor) {
    const auto assets = Shipped();
    for (const char* name : {"Camera", "Camera_Vert", "Table", "Table_Vert", "Card", "Deck", "Foundation", "Stack"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(assets.prefabsBase->Get(name), name);
    }
}

// Both cameras are orthographic and look straight down the y axis onto the table.
TEST(DataAssets, ShippedCamerasLookStraightDown) {
    const auto settings = Shipped().gameSettingsBase->Settings();
    for (const auto* placement : {&settings->CameraHorizTransform, &settings->CameraVertTransform}) {
        // Turning the forward axis by the camera's rotation gives its line of sight, which must
        // point down y.
        const auto forward = placement->Info().Rotation * Engine::Core::Vectors::Forward;
        EXPECT_TRUE(Engine::Core::Approximately(forward, {0.0f, -1.0f, 0.0f}));
    }
    EXPECT_GT(settings->PutOnTableZThreshold, 0.0f);
    EXPECT_GT(settings->PutOnTableYThreshold, 0.0f);
    EXPECT_GT(settings->TimeForHelp, 0);
}

TEST(DataAssets, ShippedDefaultSettingsFitTheThemeLists) {
    const auto assets = Shipped();
    const auto defaults = assets.defaultPlayerSettingsBase->Settings();
    EXPECT_TRUE(defaults->FirstStart);
    // The cast also catches a negative index, which turns into a huge unsigned number and fails
    // the comparison.
    EXPECT_LT(static_cast<std::size_t>(defaults->CardBackTextureIndex), assets.cardsBase->CardBacks().size());
    EXPECT_LT(static_cast<std::size_t>(defaults->TableForegroundIndex),
              assets.tableForegroundBase->TableForegrounds().size());
    EXPECT_EQ(assets.defaultPlayerSettingsBase->Settings(), defaults);
}

TEST(DataAssets, LookupFailuresSayWhatWasMissing) {
    Shell::CardsBase cards({}, {}, "", "");
    try {
        (void)cards.GetCardTexture(ECardRank::Q, ECardSuit::Hearts);
        // Reached only when the lookup does not throw. ADD_FAILURE records that without leaving
        // the test, so the prefab checks below still run.
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "[CardPrefabsBase] No texture for card,  rank: Q, suit: Hearts");
    }
    Shell::PrefabsBase prefabs({{"Card", "first"}, {"Card", "second"}});
    // With a name listed twice the first entry wins.
    EXPECT_EQ(prefabs.Get("Card"), "first");
    try {
        (void)prefabs.Get("card");
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "[PrefabsBase] Can't find prefab with name: card");
    }
}

TEST(DataAssets, ADamagedAssetFileFailsNamingIt) {
    TestSupport::TempDir dir;
    // Valid JSON with a number where a camera placement belongs. The temporary stream is closed at
    // the end of this statement, so the file is fully written before it is loaded.
    std::ofstream(dir.path() / "GameSettings.json") << R"({"CameraHorizTransform": 1})";
    try {
        (void)Shell::GameSettingsBase::Load(dir.path());
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("GameSettings.json"), std::string::npos) << error.what();
    }
    // The directory holds nothing but the settings file, so loading the prefabs from it must fail
    // too.
    EXPECT_THROW((void)Shell::PrefabsBase::Load(dir.path()), std::runtime_error);
}

// The pickers draw from 0 to count - 2; a choice with nothing left fails instead of looping.
TEST(RandomPickers, SkipExcludedEntriesAndFailWhenNoneIsLeft) {
    int draws = 0;
    // Steps through the range in turn, so a picker that draws again soon meets each value. The
    // upper bound is left out, and the inner max avoids a modulo by zero when the range is empty.
    const auto cycling = [&draws](int min, int max) { return min + (draws++ % std::max(max - min, 1)); };
    const auto sprite = std::make_shared<Engine::Core::Sprite>("a", nullptr, 1.0f, 1.0f);
    Shell::AvatarBase avatars({sprite, sprite, sprite, sprite}, cycling);
    const std::vector<std::int32_t> excluded = {0, 1};
    // Four sprites allow the draws 0, 1 and 2; with 0 and 1 excluded only 2 is left.
    EXPECT_EQ(avatars.GetRandomAvatarIndex(excluded), 2);
    // Index 3 exists but is outside the drawn range, so excluding 0 to 2 leaves no choice.
    EXPECT_THROW((void)avatars.GetRandomAvatarIndex(std::vector<std::int32_t>{0, 1, 2}), std::invalid_argument);
    // A list of one has no room below its last entry, yet index 0 must still come back.
    EXPECT_EQ(Shell::AvatarBase({sprite}, cycling).GetRandomAvatarIndex({}), 0);
    EXPECT_THROW((void)Shell::AvatarBase({}, cycling).GetRandomAvatarIndex({}), std::invalid_argument);

    Shell::NamesBase names({"", "Kim", "Sam", "Last"}, cycling);
    const std::vector<std::string> kim = {"Kim"};
    EXPECT_EQ(names.GetRandomName(kim), "Sam");
    // The empty name does not count as a choice and "Last" is never drawn, so excluding the other
    // two must fail.
    EXPECT_THROW((void)names.GetRandomName(std::vector<std::string>{"Kim", "Sam"}), std::invalid_argument);
    EXPECT_THROW((void)Shell::NamesBase({}, cycling).GetRandomName({}), std::invalid_argument);
}

}  // namespace
