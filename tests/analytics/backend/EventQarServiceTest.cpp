/*
 * Checks how events, views and star ratings are recorded, numbered and sent, and what happens to
 * them when a send fails. Events wait in two repositories, one for views and one for the rest, and
 * recording an event flushes both, each as one JSON array. Requests are captured by the rig's fake
 * HTTP layer and stay open until the test answers them, so tests wait for a number of sent
 * requests and then read bodies by index. Time comes from a manual clock, which makes view
 * durations exact.
 */
#include "tests/analytics/backend/ServiceFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace Analytics::Backend;
using namespace BackendTest;
using namespace std::chrono_literals;

// Every member but the ones that depend on the machine's clock and zone.
Json Stable(Json event) {
    // These two differ from run to run and would spoil a comparison of whole texts.
    event.erase("ts");
    event.erase("tz");
    return event;
}

// Begins a session and answers it. The wait counts from the requests already sent, so this works
// at any point of a test and more than once.
void BeginAnswered(ServiceRig& rig) {
    const std::size_t before = rig.http->SentCount();
    rig.session->ExecuteBeginSession();
    ASSERT_TRUE(rig.http->WaitForSent(before + 1));
    rig.http->AnswerAll();
    rig.Settle();
}

TEST(EventQarService, RecordingSendsEachRepositoryAsOneArrayAndEmptiesBoth) {
    ServiceRig rig;
    // Two events left by an earlier run.
    for (const char* key : {"a", "b"}) rig.nonViewRepo->Enqueue(rig.events->MakeEvent(key, std::nullopt, 1, std::nullopt, std::nullopt));
    ViewQarService views(rig.events, rig.clock, "android");
    // This one call sends two requests: first the view array with one event, then the array with
    // the two stored events.
    views.RecordOpenViewAsync(std::string("main"), false);
    ASSERT_TRUE(rig.http->WaitForSent(2));
    EXPECT_EQ(rig.Line(0).substr(0, 18), "POST /events/D/-/-");
    const Json view = rig.Body(0);
    ASSERT_EQ(view.size(), 1u);
    // Comparing the dumped text fixes the order of the members as well as their values.
    EXPECT_EQ(Stable(view.at(0)).dump(),
              R"({"key":"[CLY]_view","count":1,"seg":{"name":"main","segment":"android","exit":0,"visit":1,"start":0,"bounce":0},)"
              R"("appv":"1.0","rp":"Android"})");
    EXPECT_EQ(rig.Body(1).size(), 2u);
    // Memory and database are both empty while the two requests are still unanswered, so the
    // events leave the store on sending, not on success.
    EXPECT_EQ(rig.nonViewRepo->Count() + rig.viewRepo->Count(), 0u);
    EXPECT_TRUE(rig.db->SelectAll(EntityType::NonViewEvents).empty());
    EXPECT_TRUE(rig.db->SelectAll(EntityType::NonViewEventSegments).empty());

    rig.events->ReportAllRecordedViewEventsAsync(true);
    rig.events->ReportAllRecordedNonViewEventsAsync(true);
    EXPECT_EQ(rig.http->SentCount(), 2u) << "an empty repository sends nothing";
    rig.http->AnswerAll();
}

TEST(EventQarService, FirstLaunchSegmentIsTrueOnlyInTheFirstSessionAfterInstallation) {
    QarConfigModel config;
    config.EnableFirstAppLaunchSegment = true;
    ServiceRig rig(config);
    // With the first launch segment switched on, recording throws until a session has begun.
    EXPECT_THROW(rig.events->RecordEventAsync(std::optional<std::string>("early"), false), std::invalid_argument);
    BeginAnswered(rig);
    std::size_t sent = rig.http->SentCount();
    rig.events->RecordEventAsync(std::optional<std::string>("x"), false);
    ASSERT_TRUE(rig.http->WaitForSent(++sent));
    // The counter was raised before the wait, so sent - 1 is the index of the newest request, and
    // back() is the event just recorded.
    EXPECT_EQ(rig.Body(sent - 1).back().at("seg"), Json::parse(R"({"firstAppLaunch":true})"));
    EXPECT_EQ(rig.preferences->GetInt("QarAnalytics.FirstAppLaunch"), 1);
    rig.session->ExecuteEndSession(true);
    BeginAnswered(rig);
    // Read again because the second begin has sent a request of its own.
    sent = rig.http->SentCount();
    rig.events->RecordEventAsync(std::optional<std::string>("x"), false);
    ASSERT_TRUE(rig.http->WaitForSent(++sent));
    EXPECT_EQ(rig.Body(sent - 1).back().at("seg"), Json::parse(R"({"firstAppLaunch":false})"));
    // The flag goes from 1 to 0 with the second session, although this is still the same run.
    EXPECT_EQ(rig.preferences->GetInt("QarAnalytics.FirstAppLaunch"), 0);
    rig.http->AnswerAll();
}

TEST(EventQarService, ViewDurationsRunFromTheFirstOpening) {
    ServiceRig rig;
    ViewQarService views(rig.events, rig.clock, "android");
    // A view that was never opened has no start time, so its closing event is sent without "dur".
    views.RecordCloseViewAsync(std::string("never"), true);
    ASSERT_TRUE(rig.http->WaitForSent(1));
    Json closed = rig.Body(0).at(0);
    EXPECT_FALSE(closed.contains("dur"));
    EXPECT_EQ(closed.at("seg").at("exit"), 1);
    EXPECT_EQ(closed.at("seg").at("visit"), 0);
    EXPECT_EQ(closed.at("seg").at("start"), 1);

    views.RecordOpenViewAsync(std::string("a"), false);
    rig.clock->Advance(1500ms);
    // The second opening must not restart the measurement: 1500 ms plus 1000 ms give 2.5 seconds,
    // where a restart would give 1.0.
    views.RecordOpenViewAsync(std::string("a"), false);
    rig.clock->Advance(1000ms);
    views.RecordCloseViewAsync(std::string("a"), false);
    // One close, two openings and another close make four requests, so the last close is body 3.
    ASSERT_TRUE(rig.http->WaitForSent(4));
    EXPECT_DOUBLE_EQ(rig.Body(3).at(0).at("dur").get<double>(), 2.5);
    // A missing name and an empty name are both dropped without a request.
    views.RecordOpenViewAsync(std::optional<std::string>(), false);
    views.RecordOpenViewAsync(std::string(), false);
    EXPECT_EQ(rig.http->SentCount(), 4u) << "a view needs a name";
    rig.http->AnswerAll();
}

TEST(EventQarService, StarRatingsOutsideOneToFiveAreIgnoredAndAFailedOneIsQueued) {
    ServiceRig rig;
    StarRatingQarService ratings(rig.events);
    // 0 and 6 are the nearest values outside the accepted range.
    ratings.ReportStarRatingAsync("android", "1.0", 0);
    ratings.ReportStarRatingAsync("android", "1.0", 6);
    EXPECT_EQ(rig.http->SentCount(), 0u);
    ratings.ReportStarRatingAsync("android", "1.0", 5);
    ASSERT_TRUE(rig.http->WaitForSent(1));
    EXPECT_EQ(Stable(rig.Body(0).at(0)).dump(),
              R"({"key":"[CLY]_star_rating","count":1,"seg":{"platform":"android","app_version":"1.0","rating":5},"appv":"1.0","rp":"Android"})");
    // A rating that gets no answer moves to the queue, unlike the list of events sent by
    // ReportMultipleEventsAsync.
    rig.http->AnswerNetworkError(0);
    EXPECT_EQ(rig.helper->QueuedRequests().size(), 1u);

    ViewQarService views(rig.events, rig.clock, "android");
    views.ReportActionAsync("click", 1, 2, 3, 4);
    ASSERT_TRUE(rig.http->WaitForSent(2));
    EXPECT_EQ(rig.Body(1).at(0).at("seg").dump(), R"({"type":"click","x":1,"y":2,"width":3,"height":4})");
    rig.http->AnswerAll();
}

TEST(EventQarService, AListGoesOutAsTheIndentedTextOfItsArrayAndIsNotQueued) {
    ServiceRig rig;
    std::vector<std::shared_ptr<QarEventModel>> list{rig.events->MakeEvent("a", std::nullopt, 1, std::nullopt, std::nullopt),
                                                     rig.events->MakeEvent("b", std::nullopt, 2, 0.5, std::nullopt)};
    rig.events->ReportMultipleEventsAsync(list);
    ASSERT_TRUE(rig.http->WaitForSent(1));
    const Json body = rig.Body(0);
    ASSERT_EQ(body.size(), 1u);
    // The body is an object whose "events" member is a string holding the array with an indent of
    // 4, not a bare array as in the other event requests.
    EXPECT_EQ(body.at("events").get<std::string>(), Json(Json::array({*list[0], *list[1]})).dump(4));
    rig.http->AnswerNetworkError(0);
    EXPECT_TRUE(rig.helper->QueuedRequests().empty());
    // An empty list returns without a request, so the count stays at 1.
    rig.events->ReportMultipleEventsAsync({});
    EXPECT_EQ(rig.http->SentCount(), 1u);
}

TEST(EventQarService, ReadyAndKeyedEventsShareOneNumbering) {
    ServiceRig rig;
    BeginAnswered(rig);
    // A ready event takes number 1, and the later call by key takes number 2: both forms count
    // under the key "level" within the session.
    rig.events->RecordEventAsync(rig.events->MakeEvent("level", std::nullopt, 1, std::nullopt, std::nullopt), true);
    ASSERT_TRUE(rig.http->WaitForSent(2));
    // Body 0 is the session begin, so the first event is body 1.
    EXPECT_EQ(rig.Body(1).at(0).at("seg").at("numberInSameSession"), 1);
    rig.http->AnswerAll();
    rig.events->RecordEventAsync(std::optional<std::string>("level"), true);
    ASSERT_TRUE(rig.http->WaitForSent(3));
    EXPECT_EQ(rig.Body(2).at(0).at("seg").at("numberInSameSession"), 2);
    rig.http->AnswerAll();
}

}  // namespace
