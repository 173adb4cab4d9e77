/*
 * Starts the rules on real files in a temporary folder, some of them overwritten with damaged or
 * extreme content. A first harness deals and autosaves a game, the test then replaces single
 * files, and a second harness on the same folder loads them and plays on. The order matters: the
 * replacement must follow the autosave, which could overwrite it, and come before the second
 * Start.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "shell/data/CardsBase.h"
#include "shell/data/DefaultPlayerSettingsBase.h"
#include "shell/data/TableForegroundBase.h"
#include "shell/save/SaveGameService.h"
#include "shell/settings/LocalStorageDao.h"
#include "shell/settings/PlayerSettingsJson.h"
#include "shell/settings/PlayerSettingsService.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/RecordingAudioSettings.h"
#include "tests/support/rules/RulesHarness.h"

// The rules on stored files that a player's device or hand damaged: the game starts on them and
// plays on under the sanitizers.
namespace {

using RulesSupport::RulesHarness;

// The temporary stream replaces the old content and closes at the end of the statement, so the
// file is complete before anything reads it.
void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A dealt table as the game saves it, in folder.
void SaveADealtGame(const std::filesystem::path& folder) {
  // The harness ends with this function, so the one that loads the folder later starts from the
  // files and shares no state with it.
  RulesHarness h;
  h.SaveToFiles(folder);
  ASSERT_TRUE(h.StartDealt());
  ASSERT_TRUE(h.NextAutosave());
}

// The settings the real service reads from folder, its defaults those of a player's first start.
std::shared_ptr<Shell::PlayerSettings> StoredSettings(const std::filesystem::path& folder) {
  auto defaults = std::make_shared<Shell::PlayerSettings>();
  // Makes a wrong fallback visible: if damaged settings simply became these defaults, the start
  // would count as the first one and remove the saved game and records.
  defaults->FirstStart = true;
  auto audio = std::make_shared<TestSupport::RecordingAudioSettings>();
  // The recording object fills both audio parameters, and the card and foreground lists are empty,
  // since only the loaded settings matter here.
  Shell::PlayerSettingsService service(
      std::make_shared<Shell::LocalStorageDao<Shell::PlayerSettings>>(folder, "/gamesettings"),
      std::make_shared<Shell::DefaultPlayerSettingsBase>(defaults), audio, audio,
      std::make_shared<Shell::CardsBase>(std::vector<Shell::CardVo>{}, std::vector<Shell::ICardsBase::TexturePtr>{}, "", ""),
      std::make_shared<Shell::TableForegroundBase>(Shell::TableForegroundBase::SpriteList{}));
  return service.Settings();
}

// A settings file the device damaged beside a game in progress: the game goes on where it was and
// the records stay, as the first start would have deleted them.
TEST(StoredSettings, ADamagedSettingsFileKeepsTheSavedGameAndTheRecords) {
  TestSupport::TempDir data;
  SaveADealtGame(data.path());
  // Written after the saved game so that the win record has known numbers to look for at the end.
  Write(data.path().string() + "/WinLoose", R"({"wins": 3, "looses": 2})");
  Write(data.path().string() + "/gamesettings", "eyJUYWJsZUZvcmVncm91bmRJbmRleCI6MCwi");

  RulesHarness h;
  h.SaveToFiles(data.path());
  // Set before Start, so that the start already sees the flags read from the damaged file.
  h.playerSettings->settings = StoredSettings(data.path());
  h.Start();
  h.Frames(3);
  // Trick is the stage of a game in play, so the saved table was taken up again.
  EXPECT_EQ(h.game().gameStage()->Value, EGameStage::Trick);
  EXPECT_EQ(h.log->Count("RemoveCardInfo"), 0);
  EXPECT_EQ(h.log->Count("RemoveTimeAndMovesInfo"), 0);
  h.Stop();
  // A fresh service reads the folder after the harness has stopped, so this checks what is on disk
  // and not what the game held in memory.
  Shell::SaveGameService files(data.path());
  EXPECT_NE(files.GameSaveState(), nullptr);
  EXPECT_NE(files.MovesAndTime(), nullptr);
  ASSERT_NE(files.WinLoose(), nullptr);
  EXPECT_EQ(files.WinLoose()->wins, 3);
}

TEST(StoredNumbers, OutOfRangeNumbersLoadAsDefaultsAndTheGamePlaysOn) {
  struct Case {
    const char* name;
    const char* score;
    int moves;
  };
  // 35791395 minutes are 2147483700 seconds, 53 more than a 32-bit int holds. -2^31 still fits as
  // minutes but not as seconds, and 2^31 does not fit at all. A bad clock leaves the move count of
  // 5 alone, while the excessive move count falls back to 0.
  const Case cases[] = {
      {"clock minutes whose seconds overflow",
       R"({"Timer": {"Minutes": 35791395, "Seconds": 0}, "BestTimer": null, "Moves": 5, "BestMoves": null})", 5},
      {"clock minutes of -2^31",
       R"({"Timer": {"Minutes": -2147483648, "Seconds": 0}, "BestTimer": null, "Moves": 5, "BestMoves": null})", 5},
      {"clock minutes of 2^31",
       R"({"Timer": {"Minutes": 2147483648, "Seconds": 0}, "BestTimer": null, "Moves": 5, "BestMoves": null})", 5},
      {"moves of 2^31-1", R"({"Timer": {"Minutes": 1, "Seconds": 0}, "BestTimer": null, "Moves": 2147483647, "BestMoves": null})",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::TempDir data;
    SaveADealtGame(data.path());
    Write(data.path().string() + "/Score", c.score);

    RulesHarness h;
    h.SaveToFiles(data.path());
    h.Start();
    // The stage entity may not exist in the first frames, so it is tested before its value is
    // read.
    ASSERT_TRUE(h.FramesUntil([&] { return h.game().gameStageEntity() != nullptr && h.game().gameStage()->Value == EGameStage::Trick; }, 10));
    h.Frames(1);
    EXPECT_EQ(h.game().moves()->Value, c.moves);
    const int clock = h.game().timer()->Value->ToInt();
    EXPECT_GE(clock, 0);
    // 60 is the valid one-minute clock of the last case; the clocks out of range must come up near
    // 0.
    EXPECT_LE(clock, 60);
    h.action().CreateEntity()->isPlayDeck(true);
    h.Frames(40);
    // The loaded numbers must also bear further play: one tap adds exactly one move and the clock
    // does not run backwards.
    EXPECT_EQ(h.game().moves()->Value, c.moves + 1);
    EXPECT_GE(h.game().timer()->Value->ToInt(), clock);
  }
}

TEST(StoredNumbers, AMoveCountAtTheBoundStaysThere) {
  TestSupport::TempDir data;
  SaveADealtGame(data.path());
  Write(data.path().string() + "/Score",
        R"({"Timer": {"Minutes": 1, "Seconds": 0}, "BestTimer": null, "Moves": 999999999, "BestMoves": null})");
  RulesHarness h;
  h.SaveToFiles(data.path());
  h.Start();
  h.Frames(3);
  // The bound itself loads unchanged, unlike 2147483647 above. The tap that would make it
  // 1000000000 leaves it as it is.
  ASSERT_EQ(h.game().moves()->Value, 999999999);
  h.action().CreateEntity()->isPlayDeck(true);
  h.Frames(40);
  EXPECT_EQ(h.game().moves()->Value, 999999999);
}

}  // namespace
