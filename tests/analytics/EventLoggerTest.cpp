/*
 * Checks the event logger from end to end: a real handler and record service work on a record file
 * in a temporary directory, while a hand-set clock and a recording SDK take the place of time and
 * network. The tests call the handler, then compare the recorded events or look at the file. A
 * second handler built over the same directory plays the next run of the app, so whatever it still
 * knows went through the file. The last two tests cover the record itself, its binary dates and
 * its JSON form.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "analytics/logger/AnalyticsData.h"
#include "analytics/logger/AnalyticsDataService.h"
#include "analytics/logger/FirebaseHandler.h"
#include "shell/settings/LocalStorageDao.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/analytics/RecordingAnalyticsSdks.h"
#include "utils/CollectionExtensions.h"

namespace {

using namespace Analytics;
using namespace std::chrono_literals;
using AnalyticsSupport::FirebaseCall;

// Time stands still until a test moves `now`, so session lengths and cohort days come out exact.
// Both readings have offset zero, so local time equals UTC here.
class ManualDateTime final : public Utils::IDateTimeService {
public:
    DateTime now = DateTime(std::chrono::sys_days(std::chrono::year(2026) / 12 / 27)) + 10h;
    Utils::DateTimeOffset UtcNow() override { return {now, 0s}; }
    Utils::DateTimeOffset Now() override { return {now, 0s}; }
};

FirebaseCall Event(std::string name, std::string parameter, std::int64_t value) {
    return {std::move(name), std::vector<FirebaseParameter>{{std::move(parameter), value}}};
}

struct LoggerTest : ::testing::Test {
    TestSupport::TempDir dir;
    std::shared_ptr<ManualDateTime> clock = std::make_shared<ManualDateTime>();
    std::shared_ptr<AnalyticsSupport::RecordingFirebaseSdk> sdk = std::make_shared<AnalyticsSupport::RecordingFirebaseSdk>();

    [[nodiscard]] std::filesystem::path File() const { return dir.path() / "analyticsdata"; }
    // Works on the same file as File(), so a test can plant a record before a run or read it
    // afterwards.
    [[nodiscard]] std::shared_ptr<Shell::IDao<AnalyticsData>> Dao() const {
        return std::make_shared<Shell::LocalStorageDao<AnalyticsData>>(dir.path(), "/analyticsdata");
    }
    // Each call builds a new service and handler but shares the SDK and the clock, so the events
    // of successive runs pile up in one list until a test clears it.
    std::shared_ptr<FirebaseWrapper::FirebaseHandler> Start() {
        auto service = std::make_shared<AnalyticsDataService>(Dao(), clock);
        return std::make_shared<FirebaseWrapper::FirebaseHandler>(service, sdk, clock);
    }
};

TEST_F(LoggerTest, AFreshInstallSendsItsFirstSessionAndWritesTheRecordThen) {
    auto handler = Start();
    EXPECT_FALSE(std::filesystem::exists(File()));  // the new record waits for its first save
    handler->StartEventsSend();
    // The session number is sent as it stood before this run was counted, so the first is 0. A new
    // record has no earlier span, hence no session_length.
    EXPECT_EQ(sdk->calls(), (std::vector<FirebaseCall>{Event("session", "id", 0), Event("steps_last_leave", "steps", 0),
                                                       Event("cohort_day", "days", 0)}));
    EXPECT_TRUE(std::filesystem::exists(File()));

    // The next run: one more session, the steps of its last autosave, a session length of 5 s.
    clock->now += 30s;
    handler->SaveCurrentStepsAndTime(42);
    // The session began at StartEventsSend, so the second save lies 125 s after it: 30 s and then
    // 95 s more. Whole minutes are dropped, which leaves the 5 expected below.
    clock->now += 2min + 5s - 30s;
    handler->SaveCurrentStepsAndTime(43);
    sdk->clear();
    // The hour away comes after the last autosave and so doesn't count into the session length; it
    // is also too short to raise the cohort day.
    clock->now += 1h;
    Start()->StartEventsSend();
    EXPECT_EQ(sdk->calls(), (std::vector<FirebaseCall>{Event("session", "id", 1), Event("steps_last_leave", "steps", 43),
                                                       Event("cohort_day", "days", 0), Event("session_length", "seconds", 5)}));
}

TEST_F(LoggerTest, SessionLengthIsTheSecondsWithinTheMinuteOfThePreviousSpan) {
    struct Case {
        const char* name;
        std::chrono::milliseconds span;  // last autosave minus the session's start
        std::optional<std::int64_t> seconds;
    };
    // Only a positive remainder gives an event: 125 s leaves 5, 180 s leaves 0 and sends nothing,
    // 59.9 s is cut to 59 and 0.4 s is cut to 0. A negative span sends nothing either.
    const std::vector<Case> cases = {
        {"2 m 5 s", 2min + 5s, 5},
        {"exactly 3 m", 3min, std::nullopt},
        {"59.9 s", 59900ms, 59},
        {"end before start", -5s, std::nullopt},
        {"under a second", 400ms, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own record, not from what the run before it saved.
        std::filesystem::remove(File());
        AnalyticsData record;
        record.registrationDate = clock->now;
        record.sessionStart = clock->now;
        record.sessionEnd = clock->now + c.span;
        Dao()->Save(std::make_shared<AnalyticsData>(record));
        sdk->clear();
        Start()->StartEventsSend();
        const auto calls = sdk->calls();
        if (c.seconds) {
            // This check must be fatal, since the next line reads the fourth event, which is
            // absent when there is no length to send.
            ASSERT_EQ(calls.size(), 4U);
            EXPECT_EQ(calls[3], Event("session_length", "seconds", *c.seconds));
        } else {
            EXPECT_EQ(calls.size(), 3U);
        }
    }
}

TEST_F(LoggerTest, CohortDayCountsWholeDaysSinceTheRecordWasMade) {
    struct Case {
        std::chrono::minutes since;
        std::int64_t days;
    };
    // Days are cut down, not rounded: 1439 minutes give 0, 1440 give 1 and 12961 give 9.
    for (const Case& c : {Case{23h + 59min, 0}, Case{24h, 1}, Case{24h * 9 + 1min, 9}}) {
        SCOPED_TRACE(c.since.count());
        AnalyticsData record;
        record.registrationDate = clock->now - c.since;
        // Equal start and end make the previous span zero, so no session_length is due in these
        // runs.
        record.sessionStart = record.sessionEnd = clock->now;
        Dao()->Save(std::make_shared<AnalyticsData>(record));
        sdk->clear();
        Start()->StartEventsSend();
        // cohort_day is the third event, after session and steps_last_leave, so at least three
        // must exist before index 2 is read.
        ASSERT_GE(sdk->calls().size(), 3U);
        EXPECT_EQ(sdk->calls()[2], Event("cohort_day", "days", c.days));
    }
}

TEST_F(LoggerTest, AFinishedLevelReportsTheOldNumberAndTheNextStartTheNewOne) {
    auto handler = Start();
    handler->StartNewLevel();
    handler->LevelFinished();
    handler->StepsLastComplete(87);
    handler->StartNewLevel();
    EXPECT_EQ(sdk->calls(), (std::vector<FirebaseCall>{Event("level_start", "id", 0), Event("level_finish", "id", 0),
                                                       Event("steps_last_complete", "steps", 87), Event("level_start", "id", 1)}));
    // A newly built handler has only the file to go by, so 1 here shows that the raised level was
    // written without a separate save call.
    EXPECT_EQ(Start()->CurrentLevel(), 1);  // saved
}

TEST_F(LoggerTest, ButtonsAndRatingsSendTheirFixedEvents) {
    auto handler = Start();
    handler->MenuStart();
    handler->HintButton();
    handler->WandButton();
    handler->ShuffleButton();
    handler->PushToHintCard();
    handler->RateApp(4);
    handler->CloseRate();
    // nullopt stands for an event with no parameter at all; of the seven, only rate_app carries a
    // value.
    EXPECT_EQ(sdk->calls(),
              (std::vector<FirebaseCall>{{"menu_status", std::nullopt}, {"button_hint", std::nullopt}, {"button_wand", std::nullopt},
                                         {"button_shuffle", std::nullopt}, {"push_to_hint_card", std::nullopt},
                                         Event("rate_app", "stars", 4), {"close_rate_app", std::nullopt}}));
    EXPECT_FALSE(std::filesystem::exists(File()));  // none of them changes the record
}

TEST_F(LoggerTest, ShowRateSendsNothingAndStaysSetAcrossRuns) {
    auto handler = Start();
    EXPECT_FALSE(handler->ShowedRate());
    handler->ShowRate();
    EXPECT_TRUE(sdk->calls().empty());
    // The flag is read by a new handler, so it must have been saved by ShowRate itself.
    EXPECT_TRUE(Start()->ShowedRate());
}

TEST_F(LoggerTest, ADamagedRecordLoadsAsAbsentAndANewOneIsMade) {
    {
        // The enclosing block closes the stream, so the text is on disk before the handler loads
        // it.
        std::ofstream out(File());
        out << "not base64 at all {";
    }
    // Created before the handler, so that it also hears an error logged while the record loads.
    TestSupport::LogRecorder log;
    auto handler = Start();
    handler->StartEventsSend();
    ASSERT_GE(sdk->calls().size(), 1U);
    EXPECT_EQ(sdk->calls()[0], Event("session", "id", 0));
    EXPECT_FALSE(log.OfType(Engine::Core::LogType::Error).empty());
    // The replacement record was written over the damaged text and has already counted this run.
    EXPECT_EQ(Dao()->Load()->sessions, 1);
}

TEST_F(LoggerTest, AMemberThatCantBeUsedTakesItsNewRecordValueAndKeepsTheRest) {
    // A hand-edited record: one count out of range, one date of the wrong kind, one flag missing.
    const std::string json = R"({"sessions": 5, "currentLevel": -3, "stepsLastLeave": 12, "registrationDate": "soon",)"
                             R"( "sessionStart": )" + std::to_string(ToBinary(clock->now)) +
                             R"(, "sessionEnd": )" + std::to_string(ToBinary(clock->now)) + "}";
    { std::ofstream(File()) << Utils::CollectionExtensions::Base64Encode(json); }
    TestSupport::LogRecorder log;
    const auto loaded = Dao()->Load();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->sessions, 5);
    EXPECT_EQ(loaded->currentLevel, 0);
    EXPECT_EQ(loaded->stepsLastLeave, 12);
    EXPECT_FALSE(loaded->showedRate);
    EXPECT_EQ(loaded->sessionStart, clock->now);
    // The replacement date comes from the system clock and not from ManualDateTime, hence a
    // tolerance of one minute instead of an exact comparison.
    EXPECT_LT(std::chrono::abs(loaded->registrationDate - std::chrono::system_clock::now()), 1min);
    // The load logs one warning in all, although two members were unusable and one was missing.
    EXPECT_EQ(log.OfType(Engine::Core::LogType::Warning).size(), 1U);
    // The file is still a readable record, so it isn't set aside as a corrupt one.
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".corrupt"));
}

TEST(AnalyticsData, BinaryDatesRoundTripToTheTickAndAreStoredNegative) {
    using std::chrono::sys_days;
    // A tick is 100 ns, so the 123456700 ns of the first date are 1234567 ticks and would show a
    // loss of precision. The 1900 date lies before the clock's epoch and so has a negative count
    // there.
    const std::vector<DateTime> dates = {
        DateTime(sys_days(std::chrono::year(2026) / 12 / 27)) + 10h + 123456700ns,
        DateTime(sys_days(std::chrono::year(1970) / 1 / 1)),
        DateTime(sys_days(std::chrono::year(1900) / 2 / 28)) + 1s,
    };
    for (const DateTime& date : dates) {
        const std::int64_t binary = ToBinary(date);
        // The kind of date sits in the top two bits; the local mark sets the highest one, which
        // makes the signed number negative. The mask further down strips both bits to reach the
        // bare ticks.
        EXPECT_LT(binary, 0);
        EXPECT_EQ(FromBinary(binary), date);
    }
    // The tick count of 2026-12-27 10:00 UTC with the local mark, as stored.
    EXPECT_EQ(ToBinary(dates[0]) & ((std::int64_t{1} << 62) - 1), 639339624001234567);
    // A date the clock cannot hold is kept at its reach, not overflowed.
    const std::int64_t year12675 = static_cast<std::int64_t>(0x8000'0000'0000'0000ULL | 4'000'000'000'000'000'000ULL);
    // The largest signed 64-bit count of nanoseconds is 9223372036854775807; cut down to a whole
    // tick of 100 ns it ends in 800.
    EXPECT_EQ(FromBinary(year12675).time_since_epoch().count(), 9'223'372'036'854'775'800);
}

TEST(AnalyticsData, TheRecordIsWrittenWithItsFieldNamesInOrder) {
    AnalyticsData record;
    record.sessions = 3;
    // ordered_json keeps the order of insertion, where plain json sorts its keys, so the
    // comparison sees the order in which the record was written.
    const nlohmann::ordered_json json = record;
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"sessions", "currentLevel", "stepsLastLeave", "registrationDate", "sessionStart",
                                              "sessionEnd", "showedRate"}));
    AnalyticsData back;
    // Parsing into plain json loses the written order, so reading has to find the members by name.
    from_json(nlohmann::json::parse(json.dump()), back);
    EXPECT_EQ(back.sessions, 3);
}

}  // namespace
