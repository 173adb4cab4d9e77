/*
 * Checks when the session service begins, extends and ends a session, what it sends each time and
 * which user ids it keeps. Each test builds its own ServiceRig, triggers the service by a touch, a
 * direct call or a clock step, waits until the expected number of requests was sent, and then
 * compares them by index. Request indexes count all requests since the rig was built, so adding a
 * request to a test shifts the later ones. Answers matter too, because they supply the ids that
 * later paths carry.
 */
#include "tests/analytics/backend/ServiceFixtures.h"

#include "analytics/backend/QarTime.h"

#include <gtest/gtest.h>

namespace {

using namespace Analytics::Backend;
using namespace BackendTest;
using namespace std::chrono_literals;

QarConfigModel Sessions(std::int32_t duration = 60, bool manual = false) {
    QarConfigModel config;
    config.SessionDuration = duration;
    config.EnableManualSessionHandling = manual;
    return config;
}

// Built from the same fixed platform facts as the rig's own metrics, so whole request bodies can
// be compared for equality.
Json Metrics() {
    FixedPlatformInfo platform;
    return Json(QarMetricModel::FromPlatform(platform.Facts()));
}

// The rig's clock moves only when the test moves it, so a timestamp read here equals the one the
// service put in a request sent since the last move.
std::int64_t Now(ServiceRig& rig) { return ToUnixMilliseconds(rig.clock->UtcNow()); }

TEST(SessionQarService, BeginExtendAndIdleEndSendExactBodiesAndTheLastTickStopsItsOwnTimer) {
    ServiceRig rig(Sessions(60));
    const std::int64_t begun = Now(rig);
    rig.session->UpdateInputTime();  // the first touch begins a session
    ASSERT_TRUE(rig.http->WaitForSent(1));
    EXPECT_TRUE(rig.session->IsSessionInitiated());
    // A dash stands for a value that isn't known. The first is the public address, as this rig has
    // no lookup URL, and the last two are the user and location uids, which only the answer below
    // supplies.
    EXPECT_EQ(rig.Line(0).substr(0, 28), "POST /sessions/begin/-/D/-/-");
    Json begin = Json::object();
    begin["aid"] = "A1";
    begin["ts"] = begun;
    begin["metrics"] = Metrics();
    begin["rp"] = "Android";
    EXPECT_EQ(rig.Body(0), begin);
    rig.http->Answer(0, 200, R"({"user_uid":7,"location_uid":3})");
    rig.Settle();
    // The answer feeds two places: the session's parameters, used in later paths, and the
    // preference store, which had no uid yet.
    EXPECT_EQ(rig.session->GetUserParams(), (UserParams{7, 3}));
    EXPECT_EQ(rig.preferences->GetString("QarAnalytics.UserUid"), "7");

    rig.Advance(30s);
    rig.session->UpdateInputTime();  // a touch during the session only refreshes the time
    // The timer ticks 60 s after the begin. The last touch was at 30 s, so the idle time is 30 s,
    // below the 60 s limit, and the tick extends the session instead of ending it.
    rig.Advance(30s);                // the first tick: touched 30 s ago
    ASSERT_TRUE(rig.http->WaitForSent(2));
    EXPECT_EQ(rig.Line(1), "POST /sessions/extend/D/7/3 {\"ts\":" + std::to_string(Now(rig)) + "}");

    // The second tick comes at 120 s with the last touch still at 30 s. The idle time of 90 s is
    // over the limit, so this tick sends the end.
    rig.Advance(60s);  // 90 s without a touch
    ASSERT_TRUE(rig.http->WaitForSent(3));
    Json end = Json::object();
    end["ts"] = Now(rig);
    end["metrics"] = Metrics();
    end["rp"] = "Android";
    EXPECT_EQ(rig.Line(2).substr(0, 23), "POST /sessions/end/D/7/");
    EXPECT_EQ(rig.Body(2), end);
    EXPECT_FALSE(rig.session->IsSessionInitiated());
    EXPECT_FALSE(rig.session->HasSessionTimer());
    // The session is ended from inside its own timer's tick, so the timer has to be removed while
    // it is running. A leftover would show up here or as a fourth request below.
    EXPECT_EQ(rig.workers->ActiveTimers(), 0u);

    rig.Advance(120s);
    EXPECT_EQ(rig.http->SentCount(), 3u) << "no timer is left to tick";
    rig.session->UpdateInputTime();  // the next touch begins a new session
    ASSERT_TRUE(rig.http->WaitForSent(4));
    // The uids from the first answer outlive the session, so the second begin carries 7 and 3
    // where the first had dashes.
    EXPECT_EQ(rig.Line(3).substr(0, 28), "POST /sessions/begin/-/D/7/3");
    rig.http->AnswerAll();
    rig.Settle();
}

// Covers both directions of a wall clock jump, which must neither end a session early nor keep it
// alive. The four requests are begin, end, begin and extend.
TEST(SessionQarService, IdleTimeIsMonotonicAndANeverTouchedSessionEndsAtTheFirstTick) {
    ServiceRig rig(Sessions(10));
    // Beginning directly, not through UpdateInputTime, leaves the session without a touch time,
    // which is the case the first tick has to handle.
    rig.session->ExecuteBeginSession();
    ASSERT_TRUE(rig.http->WaitForSent(1));
    rig.http->Answer(0, 200, "");
    rig.Settle();
    rig.clock->SetUtc(std::chrono::system_clock::time_point{});  // the wall clock goes back decades
    rig.Advance(10s);
    ASSERT_TRUE(rig.http->WaitForSent(2));
    EXPECT_EQ(rig.Line(1).substr(0, 19), "POST /sessions/end/") << "never touched counts as idle";
    rig.http->AnswerAll();

    rig.session->UpdateInputTime();
    ASSERT_TRUE(rig.http->WaitForSent(3));
    rig.http->AnswerAll();
    rig.Settle();
    rig.clock->SetUtc(std::chrono::system_clock::now() + std::chrono::hours(24 * 365));  // and forward a year
    rig.Advance(5s);
    rig.session->UpdateInputTime();
    // The tick is due 10 s after the second begin, and the touch halfway leaves 5 s of idle time.
    // Measured by the wall clock, the jump of a year would have ended the session.
    rig.Advance(5s);  // touched 5 s ago: the session goes on
    ASSERT_TRUE(rig.http->WaitForSent(4));
    EXPECT_EQ(rig.Line(3).substr(0, 22), "POST /sessions/extend/");
    rig.http->AnswerAll();
    rig.Settle();
}

TEST(SessionQarService, ADurationBelowOneSecondIsTakenAsOneSecond) {
    ServiceRig rig(Sessions(0));
    EXPECT_EQ(rig.session->SessionPeriod(), 1s);
    EXPECT_TRUE(rig.log.Contains(Engine::Core::LogType::Warning, "taken as 1 s"));
    // 3,000,000 s are 3,000,000,000 ms, more than the 2,147,483,647 a signed 32-bit integer can
    // hold, so a 32-bit product would overflow.
    ServiceRig wide(Sessions(3'000'000));
    EXPECT_EQ(wide.session->SessionPeriod(), std::chrono::milliseconds(3'000'000'000LL)) << "computed in 64 bits";
}

TEST(SessionQarService, ManualSessionsHaveNoTimerAndNeverEndByThemselves) {
    ServiceRig rig(Sessions(10, true));
    // Manual handling doesn't stop a touch from beginning a session; it only leaves out the timer.
    rig.session->UpdateInputTime();
    ASSERT_TRUE(rig.http->WaitForSent(1));
    rig.http->AnswerAll();
    rig.Settle();
    EXPECT_TRUE(rig.session->IsSessionInitiated());
    EXPECT_FALSE(rig.session->HasSessionTimer());
    // Six times the configured duration of 10 s, so an automatic session would have ended by now.
    rig.Advance(60s);
    EXPECT_EQ(rig.http->SentCount(), 1u);
    EXPECT_TRUE(rig.session->IsSessionInitiated());
}

// The uid used in the session and the one in the store follow different rules. An answered uid is
// used at once, but it is written to the store only when nothing usable is there. With "5" stored
// and 9 answered, the session uses 9 and the store keeps "5".
TEST(SessionQarService, UserUidPolicy) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::string answer;
        UserParams expected;
        std::string storedAfter;
    };
    const Case cases[] = {
        {"nothing stored takes the answer", std::nullopt, R"({"user_uid":7,"location_uid":3})", {7, 3}, "7"},
        {"a stored uid stays in the store", "5", R"({"user_uid":9})", {9, std::nullopt}, "5"},
        {"a stored uid that is no number is repaired", "abc", R"({"user_uid":9})", {9, std::nullopt}, "9"},
        {"an empty answer keeps the stored uid", "5", "", {5, std::nullopt}, "5"},
        {"an answer that is not an object changes nothing", "5", "[1]", {5, std::nullopt}, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceRig rig(Sessions());
        // The session service already exists at this point, so these cases also rely on the stored
        // uid being read later than construction.
        if (c.stored) rig.preferences->SetString("QarAnalytics.UserUid", *c.stored);
        rig.session->ExecuteBeginSession();
        ASSERT_TRUE(rig.http->WaitForSent(1));
        rig.http->Answer(0, 200, c.answer);
        rig.Settle();
        EXPECT_EQ(rig.session->GetUserParams(), c.expected);
        EXPECT_EQ(rig.preferences->GetString("QarAnalytics.UserUid"), c.storedAfter);
    }
}

// The empty answers bring no uid that could replace "12x", so the second begin meets the same bad
// value. It must neither stop that begin nor log a second error.
TEST(SessionQarService, ABadStoredUidIsLoggedOnceAndBeginsGoOn) {
    ServiceRig rig(Sessions());
    rig.preferences->SetString("QarAnalytics.UserUid", "12x");
    for (std::size_t i = 0; i < 2; ++i) {
        rig.session->ExecuteBeginSession();
        // Each round sends a begin and an end: requests 0 and 1 in the first round, 2 and 3 in the
        // second.
        ASSERT_TRUE(rig.http->WaitForSent(2 * i + 1));
        rig.http->Answer(2 * i, 200, "");
        rig.Settle();
        EXPECT_TRUE(rig.session->IsSessionInitiated());
        rig.session->ExecuteEndSession(true);
        ASSERT_TRUE(rig.http->WaitForSent(2 * i + 2));
        rig.http->AnswerAll();
    }
    EXPECT_EQ(rig.log.OfType(Engine::Core::LogType::Error).size(), 1u);
}

// With a lookup URL set, request 0 is the lookup and the begin becomes request 1, sent only once
// the lookup is answered. The line break after the address is dropped, and an answer that is no
// address counts like a failed lookup: both give a dash.
TEST(SessionQarService, ThePublicAddressLookupNamesTheBeginAndAFailedLookupNamesIt) {
    struct Case {
        bool lookupFails;
        std::string answer;
        std::string begin;
    };
    const Case cases[] = {{false, "203.0.113.5\n", "POST /sessions/begin/203.0.113.5/D/-/-"},
                          {false, "<html>", "POST /sessions/begin/-/D/-/-"},
                          {true, "", "POST /sessions/begin/-/D/-/-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.begin + c.answer);
        ServiceRig rig(Sessions(), "http://127.0.0.1:9/ip");
        rig.session->ExecuteBeginSession();
        ASSERT_TRUE(rig.http->WaitForSent(1));
        EXPECT_EQ(rig.Line(0), "GET /ip") << "no path parameters";
        if (c.lookupFails) rig.http->AnswerNetworkError(0);
        else rig.http->Answer(0, 200, c.answer);
        ASSERT_TRUE(rig.http->WaitForSent(2));
        EXPECT_EQ(rig.Line(1).substr(0, c.begin.size()), c.begin);
        rig.http->AnswerAll();
        rig.Settle();
        // A begin that fails with a network error is queued for another try. The lookup takes the
        // same error in the last case and must leave nothing behind.
        EXPECT_TRUE(rig.helper->QueuedRequests().empty()) << "the lookup is never queued";
    }
}

TEST(SessionQarService, FailedBeginAndEndAreQueuedAndTheNextTickSendsThemAgain) {
    ServiceRig rig(Sessions(10));
    rig.session->ExecuteBeginSession();
    ASSERT_TRUE(rig.http->WaitForSent(1));
    rig.http->AnswerNetworkError(0);
    rig.Settle();
    EXPECT_TRUE(rig.session->IsSessionInitiated()) << "the session counts as running";
    ASSERT_EQ(rig.helper->QueuedRequests().size(), 1u);
    rig.Advance(10s);  // the tick replays the begin, then ends the idle session
    ASSERT_TRUE(rig.http->WaitForSent(3));
    // The replayed begin and the new end may reach the client in either order, so the lines are
    // sorted before comparing; "begin" sorts before "end".
    std::vector<std::string> lines{rig.Line(1), rig.Line(2)};
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines[0].substr(0, 22), "POST /sessions/begin/-");
    EXPECT_EQ(lines[1].substr(0, 19), "POST /sessions/end/");
    rig.http->AnswerAll();
    rig.Settle();
}

TEST(SessionQarService, NumberingStartsAgainAtEveryBeginAndEnd) {
    ServiceRig rig(Sessions());
    rig.session->ExecuteBeginSession();
    ASSERT_TRUE(rig.http->WaitForSent(1));
    rig.http->AnswerAll();
    rig.Settle();
    std::size_t sent = 1;
    // Records one "level" event and returns its number from the first element of the sent array.
    // `sent` holds the total so far, so the new request has index sent - 1. The wait uses EXPECT
    // because ASSERT can't be used in a lambda that returns a value.
    const auto recordLevel = [&]() -> Json {
        rig.events->RecordEventAsync(std::optional<std::string>("level"), true);
        EXPECT_TRUE(rig.http->WaitForSent(++sent));
        return rig.Body(sent - 1).at(0).at("seg").at("numberInSameSession");
    };
    EXPECT_EQ(recordLevel(), 1);
    EXPECT_EQ(recordLevel(), 2);
    EXPECT_EQ(recordLevel(), 3);
    rig.session->ExecuteEndSession(true);
    ASSERT_TRUE(rig.http->WaitForSent(++sent));
    // The end alone resets the count: no begin comes between it and this event, which is numbered
    // 1 where a running count would give 4.
    EXPECT_EQ(recordLevel(), 1);
    rig.http->AnswerAll();
    rig.Settle();
}

}  // namespace
