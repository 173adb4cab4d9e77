#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "shell/save/SaveGameService.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/rules/RulesHarness.h"

// The rules on stored files that a player's device or hand damaged: the game starts on them and
// plays on under the sanitizers.
namespace {

using RulesSupport::RulesHarness;

void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A dealt table as the game saves it, in folder.
void SaveADealtGame(const std::filesystem::path& folder) {
  RulesHarness h;
  h.SaveToFiles(folder);
  ASSERT_TRUE(h.StartDealt());
  ASSERT_TRUE(h.NextAutosave());
}

TEST(StoredNumbers, OutOfRangeNumbersLoadAsDefaultsAndTheGamePlaysOn) {
  struct Case {
    const char* name;
    const char* score;
    int moves;
  };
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
    ASSERT_TRUE(h.FramesUntil([&] { return h.game().gameStageEntity() != nullptr && h.game().gameStage()->Value == EGameStage::Trick; }, 10));
    h.Frames(1);
    EXPECT_EQ(h.game().moves()->Value, c.moves);
    const int clock = h.game().timer()->Value->ToInt();
    EXPECT_GE(clock, 0);
    EXPECT_LE(clock, 60);
    h.action().CreateEntity()->isPlayDeck(true);
    h.Frames(40);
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
  ASSERT_EQ(h.game().moves()->Value, 999999999);
  h.action().CreateEntity()->isPlayDeck(true);
  h.Frames(40);
  EXPECT_EQ(h.game().moves()->Value, 999999999);
}

}  // namespace
