/*
 * Checks the replacements that play scenarios use for storage, match mode, ads, version, first
 * start and clock, along with a few helpers for scenario text. The storage mock must isolate
 * callers from each other by copying, and the service mocks must either return what was set or
 * ignore it on purpose. Date texts are parsed to points in universal time, so their results don't
 * depend on the machine's time zone. The last tests cover reading spreadsheet cells and a
 * component that shows the data folder once its object starts.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "shell/settings/PlayerSettings.h"
#include "tests/support/EngineHarness.h"
#include "tools/drawers/StringExtension.h"
#include "tools/mock/Mock.h"
#include "tools/scenarios/TestPath.h"

namespace {

using Tests::Helpers::Mock::Mock;
using Utils::Drawers::StringExtension;
using namespace std::chrono;

TEST(MockInMemoryDao, KeepsACopyOfWhatIsSavedAndHandsOutCopies) {
    Mock::InMemoryDao<Shell::PlayerSettings> dao;
    EXPECT_EQ(dao.Load(), nullptr) << "nothing before the first save";

    auto settings = std::make_shared<Shell::PlayerSettings>();
    settings->MusicVolume = 0.5f;
    dao.Save(settings);
    settings->MusicVolume = 0.9f;  // a change after saving is not stored
    auto loaded = dao.Load();
    ASSERT_NE(loaded, nullptr);
    // A different pointer shows that the loaded object is a copy; the value checks around it show
    // that neither side can change the stored one.
    EXPECT_NE(loaded, settings);
    EXPECT_FLOAT_EQ(loaded->MusicVolume, 0.5f);
    loaded->MusicVolume = 0.1f;  // nor is a change to a loaded copy
    EXPECT_FLOAT_EQ(dao.Load()->MusicVolume, 0.5f);

    dao.Remove();
    EXPECT_EQ(dao.Load(), nullptr) << "nothing after a remove";
    // Saving null is refused as a bad argument, while the dictionary calls are refused whatever
    // they are given.
    EXPECT_THROW(dao.Save(nullptr), std::invalid_argument);
    EXPECT_THROW(dao.SaveDictionary({}), std::logic_error);
    EXPECT_THROW((void)dao.LoadDictionary(), std::logic_error);
}

TEST(MockServices, HoldWhatTheScenarioSets) {
    Mock::TestScoreScreenMatchModeService matchMode;
    // Setting a mode has no effect on this mock: it reports TestScoreScreen after each of the
    // three.
    for (auto mode : {Ecs::EMatchMode::Regular, Ecs::EMatchMode::Tutorial, Ecs::EMatchMode::TestScoreScreen}) {
        matchMode.SetMode(mode);
        EXPECT_EQ(matchMode.CurrentMode(), Ecs::EMatchMode::TestScoreScreen);
    }

    Mock::AdEmulatorSettings ads;
    EXPECT_FLOAT_EQ(ads.DelayTimeS(), 2.0f);
    EXPECT_EQ(ads.LoadFailsInRow(), 0);
    EXPECT_TRUE(ads.PreloadAutomatically());
    Mock::AdEmulatorSettings& same =
        ads.SetAdType(Ads::EAdType::Video).SetAdEmulatorState(Ads::EAdState::Fail).SetDelay(0.5f);
    // Compares addresses because the setters must return the object itself; a chain working on
    // copies would leave ads unchanged.
    EXPECT_EQ(&same, &ads);
    EXPECT_EQ(ads.AdType(), Ads::EAdType::Video);
    EXPECT_EQ(ads.AdState(), Ads::EAdState::Fail);
    EXPECT_FLOAT_EQ(ads.DelayTimeS(), 0.5f);

    Engine::Core::Application application;
    application.version("2.3.4");
    // The version comes from the application until SetVersion replaces it. A missing last part
    // counts as 0, so "3.0" reads as 3.0.0.
    Mock::AppVersionService version(application);
    EXPECT_EQ(version.GetVersion(), Utils::Version(2, 3, 4));
    version.SetVersion("3.0");
    EXPECT_EQ(version.GetVersion(), Utils::Version(3, 0, 0));

    auto record = std::make_shared<Shell::PlayerSettings>();
    Mock::DefaultPlayerSettingsBase defaults(record);
    // Ignored by the mock, which keeps the record it was built with.
    defaults.SetSettings(std::make_shared<Shell::PlayerSettings>());
    EXPECT_EQ(defaults.Settings(), record);

    Mock::FirstStartService firstStart;
    EXPECT_FALSE(firstStart.GetFirstStartTimeUtc().has_value());
    int runs = 0;
    // The callback runs at once, though no start time is stored. A null callback is accepted and
    // skipped, so the count stays at 1.
    firstStart.SaveFirstStart([&] { ++runs; });
    firstStart.SaveFirstStart(nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(firstStart.GetFirstStartTimeUtc().has_value()) << "saving records nothing";
    // The text has no offset and is taken as universal time.
    firstStart.SetFirstStartTimeUtc("2024-05-01 13:45:30");
    EXPECT_EQ(firstStart.GetFirstStartTimeUtc(), sys_days(2024y / May / 1) + 13h + 45min + 30s);

    // Texts with an offset read the same wherever the test runs.
    Mock::DateTimeService clock("2024-05-01T10:00:00Z", "2024-05-01T12:00:00+02:00");
    EXPECT_EQ(clock.UtcNow().UtcDateTime, sys_days(2024y / May / 1) + 10h);
    EXPECT_EQ(clock.Now().UtcDateTime, sys_days(2024y / May / 1) + 10h);
    EXPECT_EQ(clock.Now().Offset, 0s) << "adjusted to universal time";
    // An offset is subtracted to reach universal time: 03:04:05.5 at -01:30 becomes 04:34:05.5.
    clock.SetUtcNow("2025-01-02T03:04:05.5-01:30");
    EXPECT_EQ(clock.UtcNow().UtcDateTime, sys_days(2025y / January / 2) + 4h + 34min + 5s + 500ms);
}

TEST(MockParseDateTime, ReadsTheScenariosFormsAndRefusesOthers) {
    struct Case {
        const char* text;
        system_clock::time_point utc;
    };
    // Missing time parts count as zero. The offset may be written without a colon, so
    // 13:45:30+0200 gives 11:45:30, and the slashed form puts the month first.
    const Case cases[] = {
        {"2024-05-01", sys_days(2024y / May / 1)},
        {"2024-05-01 13:45", sys_days(2024y / May / 1) + 13h + 45min},
        {"2024-05-01T13:45:30.250Z", sys_days(2024y / May / 1) + 13h + 45min + 30s + 250ms},
        {"2024-05-01T13:45:30+0200", sys_days(2024y / May / 1) + 11h + 45min + 30s},
        {"05/01/2024 13:45:30", sys_days(2024y / May / 1) + 13h + 45min + 30s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Mock::ParseDateTime(c.text, false), c.utc);
    }
    // Fields are checked against the calendar and the clock, so month 13, February 30 and hour 25
    // are refused and not carried over. Text left after a valid time is refused too.
    for (const char* text : {"", "2024-13-01", "2024-02-30", "2024-05-01T25:00", "2024-05-01 13:45 UTC", "yesterday"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)Mock::ParseDateTime(text, false), std::invalid_argument);
    }
}

// None is the zero value that ToEnum falls back to. A has a one-letter name to exercise the length
// rule below.
enum class ESheetColor { None = 0, A = 1, Red = 2 };

}  // namespace

// A specialization has to stand in a namespace enclosing its template, so the unnamed namespace is
// closed around it. It must also come before the first ToEnum call for this enum.
template <>
struct Utils::Drawers::EnumMembers<ESheetColor> {
    // Supplies the names, which C++ can't list from the enum itself. A new enumerator needs an
    // entry here and a larger array size.
    static constexpr std::array<std::pair<std::string_view, ESheetColor>, 3> Members{
        {{"None", ESheetColor::None}, {"A", ESheetColor::A}, {"Red", ESheetColor::Red}}};
};

namespace {

TEST(StringExtension, ReadsSheetCellsAsTheDrawersDo) {
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(std::nullopt));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(""));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty(" "));

    EXPECT_EQ(StringExtension::ToEnum<ESheetColor>("Red"), ESheetColor::Red);
    // A is a real member, but text under two characters is never looked up.
    EXPECT_EQ(StringExtension::ToEnum<ESheetColor>("A"), ESheetColor::None) << "shorter than 2: the default";
    EXPECT_EQ(StringExtension::ToEnum<ESheetColor>(std::nullopt), ESheetColor::None);
    try {
        (void)StringExtension::ToEnum<ESheetColor>("red");
        ADD_FAILURE() << "a name is matched exactly";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Requested value 'red' was not found.");
    }

    EXPECT_TRUE(StringExtension::ExelToBool("YES"));
    // Only the exact text "YES" counts as true; other spellings are false and not an error.
    for (auto text : {"yes", "Yes", "TRUE", ""}) EXPECT_FALSE(StringExtension::ExelToBool(text)) << text;
    EXPECT_FALSE(StringExtension::ExelToBool(std::nullopt));

    EXPECT_EQ(StringExtension::AddPath("/data", "Cards"), "/data/Cards");
    // An absolute second part replaces the first, as joining with std::filesystem::path does.
    EXPECT_EQ(StringExtension::AddPath("/data", "/abs/Cards"), "/abs/Cards");
}

TEST(TestPath, ShowsTheDataFolderInItsObjectsTextWhenItStarts) {
    TestSupport::EngineHarness harness;
    auto& label = harness.engine().CreateObject("Path");
    // The text widget is added to this object only, so the second object covers the case where
    // there is nothing to write to.
    auto& text = label.AddComponent<Engine::Ui::Text>();
    label.AddComponent<Tests::Playable::TestPath>();
    auto& bare = harness.engine().CreateObject("Bare");
    bare.AddComponent<Tests::Playable::TestPath>();
    // Components start when a frame runs, so neither the text nor the logged error exists before
    // this step.
    harness.StepFrames(1);
    EXPECT_EQ(text.text(), harness.dataPath().string());
    EXPECT_TRUE(harness.log().Contains(Engine::Core::LogType::Error, "[TestPath] No text widget on Bare"));
}

}  // namespace
