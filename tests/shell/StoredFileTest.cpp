#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/save/SaveGameService.h"
#include "shell/settings/LocalStorageDao.h"
#include "shell/settings/PlayerSettingsJson.h"
#include "tests/shell/ShellTestFiles.h"
#include "tests/support/EngineHarness.h"
#include "utils/CollectionExtensions.h"

namespace {

using Engine::Core::LogType;
using ShellTest::ReadFile;
using ShellTest::WriteFile;

// A stored file of each kind, written whole by the game, and how a fresh service reads it.
struct Kind {
    const char* name;
    std::function<std::string()> validText;
    // True when the read found a record.
    std::function<bool(const std::filesystem::path& folder)> read;
};

std::vector<Kind> Kinds() {
    const auto validCards = [] {
        TestSupport::TempDir dir;
        Shell::SaveGameService service(dir.path());
        auto state = std::make_shared<Shell::CardSaveState>();
        state->CardData.resize(2);
        state->CardData[1].Position = {1.5f, 0.0f, -2.0f};
        service.SaveCards(state);
        return ReadFile(dir.path().string() + "/Cards");
    };
    return {
        {"/Cards", validCards,
         [](const std::filesystem::path& folder) { return Shell::SaveGameService(folder).GameSaveState() != nullptr; }},
        {"/Score",
         [] { return std::string(R"({"Timer": {"Minutes": 1, "Seconds": 2}, "BestTimer": null, "Moves": 3, "BestMoves": 4})"); },
         [](const std::filesystem::path& folder) { return Shell::SaveGameService(folder).MovesAndTime() != nullptr; }},
        {"/WinLoose", [] { return std::string(R"({"wins": 3, "looses": 2})"); },
         [](const std::filesystem::path& folder) { return Shell::SaveGameService(folder).WinLoose() != nullptr; }},
        {"/gamesettings",
         [] {
             const nlohmann::ordered_json json = Shell::PlayerSettings{};
             return Utils::CollectionExtensions::Base64Encode(json.dump());
         },
         [](const std::filesystem::path& folder) {
             return Shell::LocalStorageDao<Shell::PlayerSettings>(folder, "/gamesettings").Load() != nullptr;
         }},
    };
}

void ExpectReadAsAbsentAndKept(const Kind& kind, const std::string& text) {
    TestSupport::LogRecorder log;
    TestSupport::TempDir dir;
    const std::filesystem::path path = dir.path().string() + kind.name;
    WriteFile(path, text);
    EXPECT_FALSE(kind.read(dir.path()));
    EXPECT_EQ(ReadFile(path.string() + ".corrupt"), text);
    const auto errors = log.OfType(LogType::Error);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].message.find(path.string()), std::string::npos) << errors[0].message;
    // Moved aside: the next start reads it as absent without a second error.
    EXPECT_FALSE(kind.read(dir.path()));
    EXPECT_EQ(log.OfType(LogType::Error).size(), 1U);
}

TEST(StoredFiles, WholeFilesOfEachKindRead) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        TestSupport::TempDir dir;
        WriteFile(dir.path().string() + kind.name, kind.validText());
        EXPECT_TRUE(kind.read(dir.path()));
    }
}

TEST(StoredFiles, TruncatedFilesReadAsAbsentWithAKeptCopy) {
    for (const Kind& kind : Kinds()) {
        const std::string text = kind.validText();
        // Cut at several places before the end, the last closing bracket among them.
        for (const std::size_t keep : {std::size_t{0}, std::size_t{1}, text.size() / 3, text.size() / 2,
                                       text.size() - 4, text.size() - 1}) {
            SCOPED_TRACE(std::string(kind.name) + " cut to " + std::to_string(keep));
            ExpectReadAsAbsentAndKept(kind, text.substr(0, keep));
        }
    }
}

TEST(StoredFiles, MembersOfTheWrongJsonTypeReadAsAbsent) {
    struct Case {
        const char* kind;
        std::string text;
    };
    const auto settings = [](const std::string& json) { return Utils::CollectionExtensions::Base64Encode(json); };
    const std::vector<Case> cases = {
        {"/Cards", R"({"CardData": []})"},
        {"/Cards", R"([{"CardKey": "H Q"}])"},
        {"/Cards", R"([1, 2])"},
        {"/Score", R"({"Timer": null, "BestTimer": null, "Moves": "3", "BestMoves": null})"},
        {"/Score", R"({"Timer": 5, "BestTimer": null, "Moves": 3, "BestMoves": null})"},
        {"/Score", R"({"Timer": null, "BestTimer": null, "Moves": 3.5, "BestMoves": null})"},
        {"/Score", R"({"Timer": null, "BestTimer": null, "Moves": 3, "BestMoves": 1e300})"},
        {"/WinLoose", R"({"wins": true, "looses": 0})"},
        {"/WinLoose", R"({"wins": 4294967296, "looses": 0})"},
        {"/WinLoose", R"([3, 2])"},
        {"/gamesettings", "not base64!"},
        {"/gamesettings", settings(R"({"TableForegroundIndex": 0})")},
        {"/gamesettings", settings(R"("text")")},
    };
    const auto kinds = Kinds();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.text);
        const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) { return k.name == std::string(c.kind); });
        ExpectReadAsAbsentAndKept(*kind, c.text);
    }
}

TEST(StoredFiles, ACardPositionOutOfFloatRangeIsDamage) {
    TestSupport::LogRecorder log;
    TestSupport::TempDir dir;
    std::string text = Kinds()[0].validText();
    text.replace(text.find("1.5"), 3, "1e39");
    WriteFile(dir.path().string() + "/Cards", text);
    EXPECT_EQ(Shell::SaveGameService(dir.path()).GameSaveState(), nullptr);
}

}  // namespace
