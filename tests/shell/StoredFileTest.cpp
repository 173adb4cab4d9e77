/*
 * Runs the readers of four stored files over whole, damaged and partly unusable text in temporary
 * folders. Kinds() pairs each file name with text its reader accepts and a function that reads the
 * folder through a newly made service or DAO, so nothing can come from an earlier instance's
 * memory. Damage must end as an absent record, one error and the same bytes kept under an added
 * .corrupt suffix; a record that parses keeps its good members and logs a warning instead. A
 * LogRecorder has to exist before the read whose messages it counts.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <functional>
#include <string>

#include "shell/StoredFile.h"
#include "shell/save/SaveGameService.h"
#include "shell/settings/LocalStorageDao.h"
#include "shell/settings/PlayerSettingsJson.h"
#include "tests/shell/ShellTestFiles.h"
#include "tests/support/DecimalCommaLocale.h"
#include "tests/support/EngineHarness.h"
#include "utils/CollectionExtensions.h"

namespace {

using Engine::Core::LogType;
using ShellTest::ReadFile;
using ShellTest::WriteFile;

// A stored file of each kind, written whole by the game, and how a fresh service reads it.
struct Kind {
    // Starts with a slash because it is appended to the folder as a string; joined with the path
    // operator, a rooted name would replace the folder on POSIX systems.
    const char* name;
    std::function<std::string()> validText;
    // True when the read found a record.
    std::function<bool(const std::filesystem::path& folder)> read;
};

// The card table has to stay first, since the card member test takes its text from Kinds()[0].
std::vector<Kind> Kinds() {
    const auto validCards = [] {
        TestSupport::TempDir dir;
        Shell::SaveGameService service(dir.path());
        auto state = std::make_shared<Shell::CardSaveState>();
        state->CardData.resize(2);
        // The 1.5 is also a marker: the card member test searches the saved text for it and puts
        // an unusable number in its place.
        state->CardData[1].Position = {1.5f, 0.0f, -2.0f};
        service.SaveCards(state);
        // The text is read while the temporary folder and the service still exist; only the string
        // leaves the lambda.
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
             // The settings file holds Base64 around its JSON, so damage can lie in either layer.
             const nlohmann::ordered_json json = Shell::PlayerSettings{};
             return Utils::CollectionExtensions::Base64Encode(json.dump());
         },
         [](const std::filesystem::path& folder) {
             return Shell::LocalStorageDao<Shell::PlayerSettings>(folder, "/gamesettings").Load() != nullptr;
         }},
    };
}

// Writes the text as the stored file and reads it twice. The first read must find nothing, move
// the file aside with its bytes unchanged and log one error naming the path; the second must find
// nothing and stay silent.
void ExpectReadAsAbsentAndKept(const Kind& kind, const std::string& text) {
    TestSupport::LogRecorder log;
    TestSupport::TempDir dir;
    const std::filesystem::path path = dir.path().string() + kind.name;
    WriteFile(path, text);
    EXPECT_FALSE(kind.read(dir.path()));
    EXPECT_EQ(ReadFile(path.string() + ".corrupt"), text);
    const auto errors = log.OfType(LogType::Error);
    // Stops here on a wrong count, because the next check indexes the first error.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].message.find(path.string()), std::string::npos) << errors[0].message;
    // Moved aside: the next start reads it as absent without a second error.
    EXPECT_FALSE(kind.read(dir.path()));
    // The recorder spans both reads, so a total of one means that the second added none.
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
        // The 24 characters of the /WinLoose text, for example, are cut to 0, 1, 8, 12, 20 and 23;
        // the last lacks only the closing brace. The cut to 0 leaves an empty file, which counts
        // as damage and not as a missing file. A valid text needs at least four characters, or the
        // subtraction of 4 would wrap.
        const std::string text = kind.validText();
        // Cut at several places before the end, the last closing bracket among them.
        for (const std::size_t keep : {std::size_t{0}, std::size_t{1}, text.size() / 3, text.size() / 2,
                                       text.size() - 4, text.size() - 1}) {
            SCOPED_TRACE(std::string(kind.name) + " cut to " + std::to_string(keep));
            ExpectReadAsAbsentAndKept(kind, text.substr(0, keep));
        }
    }
}

// Only text that does not parse, or a value of the wrong kind at the top, is damage.
TEST(StoredFiles, ValuesOfTheWrongKindAreDamage) {
    struct Case {
        const char* kind;
        std::string text;
    };
    // Encodes the JSON so that the case gets past the Base64 step and fails on what is inside.
    const auto settings = [](const std::string& json) { return Utils::CollectionExtensions::Base64Encode(json); };
    // The right kind depends on the file: an object at the top is damage for /Cards, while /Score
    // and /WinLoose are refused for an array. A null is damage as the whole score, though it is
    // accepted as a clock inside one.
    const std::vector<Case> cases = {
        {"/Cards", R"({"CardData": []})"},
        {"/Cards", R"("cards")"},
        {"/Score", R"([1, 2])"},
        {"/Score", "null"},
        {"/WinLoose", R"([3, 2])"},
        {"/gamesettings", "not base64!"},
        {"/gamesettings", settings(R"("text")")},
        {"/gamesettings", settings("{")},
    };
    const auto kinds = Kinds();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.text);
        // One side is made a std::string so that characters are compared; two plain pointers would
        // compare addresses. The result is dereferenced unchecked, so each case must use a name
        // from Kinds().
        const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) { return k.name == std::string(c.kind); });
        ExpectReadAsAbsentAndKept(*kind, c.text);
    }
}

// A record that parses keeps what it can: a member that is missing, of another JSON type or out
// of its range takes its default, the rest is kept, and the file is named once in a warning.
TEST(StoredFiles, AMemberThatCantBeUsedTakesItsDefaultAndTheRestIsKept) {
    using Shell::MovesAndTime;
    struct Case {
        const char* name;
        std::string text;
        std::function<void(const MovesAndTime&)> check;
    };
    // A failed ASSERT leaves only this lambda, so the case's remaining checks still run; it guards
    // the dereference below it.
    const auto bestsKept = [](const MovesAndTime& r) {
        ASSERT_TRUE(r.BestTimer);
        EXPECT_EQ(*r.BestTimer, Utils::Timer(3, 4));
        EXPECT_EQ(r.BestMoves, 40);
    };
    // Both arguments are pasted in as raw JSON, so a text value must bring its own quotes. For
    // "null" and "-1" the result has a null Timer and Moves of -1, with both bests intact.
    const auto score = [](const std::string& timer, const std::string& moves) {
        return R"({"Timer": )" + timer + R"(, "BestTimer": {"Minutes": 3, "Seconds": 4}, "Moves": )" + moves +
               R"(, "BestMoves": 40})";
    };
    // Defaults differ by member: Moves falls to 0 and Timer to null, while BestMoves goes to
    // 2147483647 and BestTimer to Timer::Max(). Moves of exactly 2147483647 is already refused.
    // The overflowing clock has 35791395 * 60 = 2147483700 seconds, 53 above the 32-bit limit; one
    // minute less would give 2147483640 and fit.
    const std::vector<Case> cases = {
        {"moves missing", R"({"Timer": {"Minutes": 1, "Seconds": 2}, "BestTimer": {"Minutes": 3, "Seconds": 4}, "BestMoves": 40})",
         [&](const MovesAndTime& r) {
             bestsKept(r);
             EXPECT_EQ(r.Moves, 0);
             ASSERT_TRUE(r.Timer);
             EXPECT_EQ(*r.Timer, Utils::Timer(1, 2));
         }},
        {"moves as text", score("null", R"("3")"), [&](const MovesAndTime& r) { bestsKept(r); EXPECT_EQ(r.Moves, 0); }},
        {"moves at the 32-bit limit", score("null", "2147483647"), [&](const MovesAndTime& r) { bestsKept(r); EXPECT_EQ(r.Moves, 0); }},
        {"negative moves", score("null", "-1"), [&](const MovesAndTime& r) { bestsKept(r); EXPECT_EQ(r.Moves, 0); }},
        {"clock whose seconds overflow", score(R"({"Minutes": 35791395, "Seconds": 0})", "7"),
         [&](const MovesAndTime& r) { bestsKept(r); EXPECT_EQ(r.Timer, nullptr); EXPECT_EQ(r.Moves, 7); }},
        {"clock of -2^31 minutes", score(R"({"Minutes": -2147483648, "Seconds": 0})", "7"),
         [&](const MovesAndTime& r) { bestsKept(r); EXPECT_EQ(r.Timer, nullptr); }},
        {"clock of 2^31 minutes", score(R"({"Minutes": 2147483648, "Seconds": 0})", "7"),
         [&](const MovesAndTime& r) { bestsKept(r); EXPECT_EQ(r.Timer, nullptr); }},
        {"sixty seconds", score(R"({"Minutes": 1, "Seconds": 60})", "7"),
         [&](const MovesAndTime& r) { bestsKept(r); EXPECT_EQ(r.Timer, nullptr); }},
        {"clock as a number", score("5", "7"), [&](const MovesAndTime& r) { bestsKept(r); EXPECT_EQ(r.Timer, nullptr); }},
        {"best moves far out of range",
         R"({"Timer": null, "BestTimer": {"Minutes": 3, "Seconds": 4}, "Moves": 3, "BestMoves": 1e300})",
         [](const MovesAndTime& r) { EXPECT_EQ(r.BestMoves, 2147483647); EXPECT_EQ(r.Moves, 3); }},
        {"best time of no clock",
         R"({"Timer": null, "BestTimer": {"Minutes": -5, "Seconds": 4}, "Moves": 3, "BestMoves": 40})",
         [](const MovesAndTime& r) { EXPECT_EQ(*r.BestTimer, *Utils::Timer::Max()); EXPECT_EQ(r.BestMoves, 40); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LogRecorder log;
        TestSupport::TempDir dir;
        WriteFile(dir.path().string() + "/Score", c.text);
        const auto record = Shell::SaveGameService(dir.path()).MovesAndTime();
        ASSERT_NE(record, nullptr);
        c.check(*record);
        // An unusable member is not damage, so the file must stay in place, with no copy and no
        // error.
        EXPECT_FALSE(std::filesystem::exists(dir.path().string() + "/Score.corrupt"));
        EXPECT_TRUE(log.OfType(LogType::Error).empty());
        ASSERT_EQ(log.OfType(LogType::Warning).size(), 1U);
        EXPECT_NE(log.OfType(LogType::Warning)[0].message.find("/Score"), std::string::npos);
    }
    // The totals keep the good one of their two members.
    for (const char* text : {R"({"wins": true, "looses": 4})", R"({"wins": 2147483647, "looses": 4})", R"({"looses": 4})"}) {
        // Each text spoils wins in another way: a boolean, the 32-bit limit, and no member at all.
        SCOPED_TRACE(text);
        TestSupport::LogRecorder log;
        TestSupport::TempDir dir;
        WriteFile(dir.path().string() + "/WinLoose", text);
        const auto totals = Shell::SaveGameService(dir.path()).WinLoose();
        ASSERT_NE(totals, nullptr);
        EXPECT_EQ(totals->wins, 0);
        EXPECT_EQ(totals->looses, 4);
    }
}

// A card table with a member that can't be used is read with its default there; whether the table
// can be played on is the rules' check to decide, all or nothing.
TEST(StoredFiles, ACardMemberThatCantBeUsedTakesItsDefault) {
    TestSupport::LogRecorder log;
    TestSupport::TempDir dir;
    std::string text = Kinds()[0].validText();
    // 1e39 is valid JSON and fits a double but exceeds the largest float, about 3.4e38, so only x
    // falls back to 0 while y and z are kept. The marker must be present: replace throws when find
    // returns npos.
    text.replace(text.find("1.5"), 3, "1e39");
    WriteFile(dir.path().string() + "/Cards", text);
    const auto state = Shell::SaveGameService(dir.path()).GameSaveState();
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->CardData.size(), 2U);
    EXPECT_EQ(state->CardData[1].Position, glm::vec3(0.0f, 0.0f, -2.0f));
    EXPECT_EQ(log.OfType(LogType::Warning).size(), 1U);
}

// A huge stored file is damage and is not read; no log line quotes much of any bad input.
TEST(StoredFiles, AFileAboveTheSizeCapIsDamageAndLogLinesStayShort) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        TestSupport::LogRecorder log;
        TestSupport::TempDir dir;
        const std::filesystem::path path = dir.path().string() + kind.name;
        // One byte more than the cap, for every kind of file.
        WriteFile(path, std::string(Shell::StoredFile::MaxBytes + 1, '1'));
        EXPECT_FALSE(kind.read(dir.path()));
        EXPECT_TRUE(std::filesystem::exists(path.string() + ".corrupt"));
        ASSERT_EQ(log.OfType(LogType::Error).size(), 1U);
        EXPECT_LT(log.OfType(LogType::Error)[0].message.size(), 500U);
    }
    // Just below the cap the file is read, and the parser's complaint about it is cut short.
    TestSupport::LogRecorder log;
    TestSupport::TempDir dir;
    // The length is 1 + (MaxBytes - 2) + 1 = MaxBytes, which the cap still lets through; the x at
    // the end makes the long run of digits unparseable.
    WriteFile(dir.path().string() + "/Score", "1" + std::string(Shell::StoredFile::MaxBytes - 2, '1') + "x");
    EXPECT_EQ(Shell::SaveGameService(dir.path()).MovesAndTime(), nullptr);
    ASSERT_EQ(log.OfType(LogType::Error).size(), 1U);
    EXPECT_LT(log.OfType(LogType::Error)[0].message.size(), 500U);
}

// Numbers are written and read in the C locale's form whatever the process's locale is.
TEST(StoredFiles, FractionsSurviveADecimalCommaLocale) {
    const TestSupport::DecimalCommaLocale made;
    if (!made.ok()) GTEST_SKIP() << "no de_DE locale can be made here";
    // Copied to a string because a later setlocale call may overwrite the text its returned
    // pointer refers to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, TestSupport::DecimalCommaLocale::Name), nullptr);
    // Without a comma in force the round trip below would prove nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    TestSupport::TempDir dir;
    auto settings = std::make_shared<Shell::PlayerSettings>();
    // The fractions here are exact in binary, so they can be compared for equality after the round
    // trip.
    settings->MusicVolume = 0.5f;
    settings->SoundFxVolume = 0.25f;
    Shell::LocalStorageDao<Shell::PlayerSettings>(dir.path(), "/gamesettings").Save(settings);
    auto state = std::make_shared<Shell::CardSaveState>();
    state->CardData.resize(1);
    state->CardData[0].Position = {1.5f, -0.25f, 2.75f};
    Shell::SaveGameService(dir.path()).SaveCards(state);
    // The reads also happen under the comma locale, through new objects, so both directions are
    // covered.
    const auto readSettings = Shell::LocalStorageDao<Shell::PlayerSettings>(dir.path(), "/gamesettings").Load();
    const auto readState = Shell::SaveGameService(dir.path()).GameSaveState();

    // Restored before the checks below, since a failing ASSERT returns at once and would leave the
    // comma locale to later tests.
    std::setlocale(LC_NUMERIC, before.c_str());
    ASSERT_NE(readSettings, nullptr);
    EXPECT_EQ(readSettings->MusicVolume, 0.5f);
    EXPECT_EQ(readSettings->SoundFxVolume, 0.25f);
    ASSERT_NE(readState, nullptr);
    EXPECT_EQ(readState->CardData[0].Position, glm::vec3(1.5f, -0.25f, 2.75f));
    // Looks at the file itself, because a round trip alone would not show which decimal sign was
    // written.
    EXPECT_NE(ReadFile(dir.path().string() + "/Cards").find("1.5"), std::string::npos);
}

}  // namespace
