/*
 * Compares the two ways of sending. The callback path delivers its answer on the main thread and
 * queues only network errors, and only when asked to; the awaitable path completes a future
 * without the main thread and also queues HTTP errors. Both store the URL without the device, user
 * and location segments, which are added when a request is sent, so a replay uses the values
 * current at that time. The remaining tests cover what cannot be sent or stored, and how the queue
 * limit trims memory and database together.
 */
#include "tests/analytics/backend/BackendFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace Analytics::Backend;
using namespace BackendTest;
using Engine::Core::LogType;

class RequestQarHelperTest : public ::testing::Test {
protected:
    // Runs before each test on a new fixture object, so no queue, script or arrival carries over.
    void SetUp() override { client_.StartServer(); }
    ClientFixture client_;
};

TEST_F(RequestQarHelperTest, CallbackPathSendsJsonWithThePathParametersAndAnswersOnTheMainThread) {
    const std::thread::id main = std::this_thread::get_id();
    // Starts as the id of no thread, so a callback that never ran cannot match the main thread.
    std::thread::id calledOn;
    const QarResponse response = client_.Call([&](auto done) {
        // The wrapper lambda has to pass the response on to done, since Call takes its result from
        // there.
        client_.helper->PostAsync(client_.Endpoint("events"), std::string(R"([{"key":"tap"}])"), [&, done](const QarResponse& r) {
            calledOn = std::this_thread::get_id();
            done(r);
        });
    });
    EXPECT_EQ(calledOn, main);
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(response.Data, R"({"result":"Success"})");
    const auto arrivals = client_.server->Arrivals("events");
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].Target, "/events/D/-/-");
    EXPECT_EQ(arrivals[0].Body, R"([{"key":"tap"}])");
}

// Queueing is asked for, yet the 500 leaves the queue empty: on this path any HTTP answer counts
// as delivered.
TEST_F(RequestQarHelperTest, HttpErrorOnTheCallbackPathIsNotQueued) {
    client_.server->Script("events", {500, R"({"error":"down"})"});
    const QarResponse response = client_.Call([&](auto done) { client_.helper->PostAsync(client_.Endpoint("events"), Json::array(), done, true); });
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_FALSE(response.IsNetworkError);
    EXPECT_EQ(response.StatusCode, 500);
    EXPECT_TRUE(client_.Queued().empty());
}

TEST_F(RequestQarHelperTest, NetworkErrorQueuesBeforeTheCallbackRuns) {
    client_.PointAt(DeadPort());
    // A number the queue cannot have here, so a callback that never ran is not mistaken for an
    // empty queue.
    std::size_t queuedWhenCalled = 99;
    const QarResponse response = client_.Call([&](auto done) {
        client_.helper->PutAsync(client_.Endpoint("userprops"), "[]",
                                 [&, done](const QarResponse& r) {
                                     // Reads the queue inside the callback: a caller that reacts
                                     // to the error can already rely on the request being stored.
                                     queuedWhenCalled = client_.Queued().size();
                                     done(r);
                                 },
                                 true);
    });
    EXPECT_TRUE(response.IsNetworkError);
    EXPECT_EQ(response.ErrorMessage, "Network error");
    EXPECT_EQ(response.StatusCode, 0);
    // Absent, not empty: no body was received at all.
    EXPECT_EQ(response.Data, std::nullopt);
    EXPECT_EQ(queuedWhenCalled, 1u);
    const auto queued = client_.Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].RequestType, RequestType::Put);
    EXPECT_EQ(queued[0].RequestData, "[]");
    EXPECT_EQ(queued[0].RequestUrl.find("/-/-"), std::string::npos) << "queued without the path parameters";

    const QarResponse unqueued = client_.Call([&](auto done) { client_.helper->GetAsync(client_.Endpoint("purchases"), done, false); });
    EXPECT_TRUE(unqueued.IsNetworkError);
    EXPECT_EQ(client_.Queued().size(), 1u) << "without the flag nothing is queued";
}

TEST_F(RequestQarHelperTest, AwaitablePathCompletesOffTheMainThreadAndQueuesEveryError) {
    auto ok = client_.helper->PostTaskAsync(client_.Endpoint("events"), Json::array({1}), true, true);
    ASSERT_EQ(ok.wait_for(Watchdog), std::future_status::ready) << "no main-thread queue is run while waiting";
    const QarResponse answer = ok.get();
    EXPECT_TRUE(answer.IsSuccess());
    // Success therefore cannot be judged by the status on this path; IsSuccess is true here even
    // with 0.
    EXPECT_EQ(answer.StatusCode, 0) << "the awaitable path sets no status";
    EXPECT_EQ(answer.Data, R"({"result":"Success"})");
    // Nothing was left for the main thread to run, so a worker can wait on the future without a
    // deadlock.
    EXPECT_EQ(client_.main.Pending(), 0u);

    // The server does answer, but unlike the callback path this one queues the request all the
    // same. The response has no network error flag and no status, so the caller cannot tell a 500
    // from another HTTP error.
    client_.server->Script("purchases/count", {500, "no"});
    auto failed = client_.helper->GetTaskAsync(client_.Endpoint("purchases") + "/count/coins", true, true);
    ASSERT_EQ(failed.wait_for(Watchdog), std::future_status::ready);
    const QarResponse error = failed.get();
    EXPECT_FALSE(error.IsSuccess());
    EXPECT_FALSE(error.IsNetworkError);
    EXPECT_EQ(error.StatusCode, 0);
    const auto queued = client_.Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].RequestType, RequestType::Get);
    EXPECT_EQ(queued[0].RequestUrl, client_.Endpoint("purchases") + "/count/coins");
    EXPECT_EQ(queued[0].RequestData, std::nullopt);
}

// Used for addresses that already are complete: appending the path segments would break the query
// in the second URL.
TEST_F(RequestQarHelperTest, WithoutQarParamsTheUrlIsSentAsGiven) {
    auto answer = client_.helper->GetTaskAsync(client_.server->Url() + "ip", false, false);
    ASSERT_EQ(answer.wait_for(Watchdog), std::future_status::ready);
    EXPECT_EQ(ParsePublicAddress(answer.get().Data.value_or("")), "127.0.0.1");
    auto config = client_.helper->GetTaskAsync(client_.server->Url() + "o/sdk?device_id=D", false, false);
    ASSERT_EQ(config.wait_for(Watchdog), std::future_status::ready);
    EXPECT_EQ(config.get().Data, "{}");
}

TEST_F(RequestQarHelperTest, AwaitableFailuresReplayWithTheParametersOfTheReplay) {
    client_.StopServer();
    auto post = client_.helper->PostTaskAsync(client_.Endpoint("events"), Json::array({"e"}), true, true);
    auto get = client_.helper->GetTaskAsync(client_.Endpoint("purchases") + "/count/coins", true, true);
    ASSERT_EQ(post.wait_for(Watchdog), std::future_status::ready);
    ASSERT_EQ(get.wait_for(Watchdog), std::future_status::ready);
    ASSERT_EQ(client_.Queued().size(), 2u);

    // Set between failure and replay. Targets ending in /5/9 prove that the parameters were not
    // frozen when the requests were queued.
    client_.identity.SetUser({5, 9});
    client_.StartServer();
    ASSERT_TRUE(client_.Replay());
    EXPECT_TRUE(client_.log.Contains(LogType::Log, "[RequestQarHelper] Process queue, requests: 2"));
    const auto arrivals = client_.server->Arrivals();
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[0].Target, "/events/D/5/9");
    EXPECT_EQ(arrivals[0].Body, R"(["e"])");
    // The parameters come after the request's own segments, so /count/coins must stay in front of
    // them.
    EXPECT_EQ(arrivals[1].Target, "/purchases/count/coins/D/5/9");
    EXPECT_TRUE(client_.Queued().empty());
}

TEST_F(RequestQarHelperTest, ProcessQueueOnAnEmptyQueueSendsNothing) {
    ASSERT_TRUE(client_.Replay());
    // The line is logged even when there is nothing to do, so its absence means that no replay
    // ran.
    EXPECT_TRUE(client_.log.Contains(LogType::Log, "[RequestQarHelper] Process queue, requests: 0"));
    EXPECT_TRUE(client_.server->Arrivals().empty());
}

TEST_F(RequestQarHelperTest, QueuedRequestsReplayInOrderWithTheirBodiesAndCurrentParameters) {
    // Puts the requests in the queue directly, without a first attempt, although the server is up;
    // they are sent only by the replay.
    for (int i = 0; i < 3; ++i)
        client_.helper->AddRequestToQueue(std::make_shared<QarRequestModel>(RequestType::Post, client_.Endpoint("events"),
                                                                            "[" + std::to_string(i) + "]", std::chrono::system_clock::now()));
    client_.helper->AddRequestToQueue(std::make_shared<QarRequestModel>(RequestType::Get, client_.Endpoint("purchases") + "/count/p",
                                                                        std::nullopt, std::chrono::system_clock::now()));
    // User 0 must appear as 0, while an absent user would have become "-".
    client_.identity.SetUser({0, 3});
    ASSERT_TRUE(client_.Replay());
    const auto arrivals = client_.server->Arrivals();
    ASSERT_EQ(arrivals.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(arrivals[i].Body, "[" + std::to_string(i) + "]");
        EXPECT_EQ(arrivals[i].Target, "/events/D/0/3") << "the parameters once, as they are at replay";
    }
    EXPECT_EQ(arrivals[3].Method, "GET");
    // A request stored without data is sent with an empty body, not with the text "null".
    EXPECT_EQ(arrivals[3].Body, "");
    EXPECT_TRUE(client_.Queued().empty());
    // The rows are gone from the database too, so a restart would not send them again.
    EXPECT_TRUE(client_.db->SelectAll(EntityType::Requests).empty());
}

TEST_F(RequestQarHelperTest, EscapedSegmentsArriveAsSent) {
    {
        // The field is written directly and may be read by other threads, so the lock is needed;
        // the block releases it before the identity is used again.
        std::lock_guard lock(client_.identity.mutex);
        client_.identity.deviceId = "dev/ice?x=1#y";
    }
    client_.identity.SetUser({});
    const QarResponse response = client_.Call([&](auto done) { client_.helper->PostAsync(client_.Endpoint("crashes"), Json{{"crash", "x"}}, done); });
    EXPECT_TRUE(response.IsSuccess());
    const auto arrivals = client_.server->Arrivals("crashes");
    ASSERT_EQ(arrivals.size(), 1u);
    // The server decodes the segment back to the original text, slash and question mark included,
    // while the raw target keeps it as a single segment.
    EXPECT_EQ(arrivals[0].DeviceId, "dev/ice?x=1#y");
    EXPECT_EQ(arrivals[0].Target, "/crashes/dev%2Fice%3Fx%3D1%23y/-/-");
}

// The cast builds a type outside the enumeration, which must throw and not be sent as some default
// method. A null request, in contrast, is ignored.
TEST_F(RequestQarHelperTest, ProcessRequestRefusesAnUnknownType) {
    EXPECT_THROW(client_.helper->ProcessRequest(static_cast<RequestType>(7), client_.Endpoint("events"), "[]", false), std::out_of_range);
    EXPECT_NO_THROW(client_.helper->ProcessRequest(nullptr, false));
    EXPECT_EQ(RequestQarHelper::ToJson(Json()), "null");
    EXPECT_EQ(RequestQarHelper::ToJson(Json{{"a", 1}}), R"({"a":1})");
}

// The two raw bytes are not valid UTF-8, so the request cannot be written as JSON. The save fails
// with a logged error, but the request stays queued in memory and can still be replayed until the
// client closes.
TEST_F(RequestQarHelperTest, ARequestWhoseTextCannotBeStoredStaysInMemoryAndNothingFails) {
    client_.helper->AddRequestToQueue(std::make_shared<QarRequestModel>(RequestType::Post, client_.Endpoint("events"),
                                                                        std::string("[\"\xff\xfe\"]"), std::chrono::system_clock::now()));
    EXPECT_EQ(client_.Queued().size(), 1u);
    EXPECT_TRUE(client_.db->SelectAll(EntityType::Requests).empty());
    EXPECT_TRUE(client_.log.Contains(LogType::Error, "Request entity save failed"));
}

// The three bytes EF BB BF at the start are removed before the text reaches Data; a JSON parser or
// an exact comparison would otherwise meet them first.
TEST_F(RequestQarHelperTest, AwaitableAnswersLoseAByteOrderMark) {
    client_.server->Script("events", {200, "\xEF\xBB\xBF{\"a\":1}"});
    auto answer = client_.helper->PostTaskAsync(client_.Endpoint("events"), Json::array(), true, false);
    ASSERT_EQ(answer.wait_for(Watchdog), std::future_status::ready);
    EXPECT_EQ(answer.get().Data, R"({"a":1})");
}

struct CapCase {
    // May be zero or negative; both mean that nothing is kept.
    int limit;
    int added;
    std::vector<int> kept;  // the numbers of the requests left, oldest first
};

// With limit 3 and five requests numbered 0 to 4, the oldest two go and 2, 3 and 4 remain. A limit
// of 5 with two requests drops none.
TEST(RequestQueueCap, HoldsForAnyLimitDroppingTheOldestFirst) {
    for (const CapCase& c : {CapCase{3, 5, {2, 3, 4}}, CapCase{1, 2, {1}}, CapCase{0, 2, {}}, CapCase{-4, 2, {}}, CapCase{5, 2, {0, 1}}}) {
        SCOPED_TRACE(c.limit);
        ClientFixture client(c.limit);
        // The requests are only added and never sent, so the address needs no listener. The body
        // carries the number that is read back below.
        for (int i = 0; i < c.added; ++i)
            client.helper->AddRequestToQueue(std::make_shared<QarRequestModel>(RequestType::Post, "http://127.0.0.1:1/events",
                                                                               std::to_string(i), std::chrono::system_clock::now()));
        std::vector<int> kept;
        for (const auto& request : client.Queued()) kept.push_back(std::stoi(*request.RequestData));
        EXPECT_EQ(kept, c.kept);
        // Trimming has to delete the rows as well, or dropped requests would return after a
        // restart.
        EXPECT_EQ(client.db->SelectAll(EntityType::Requests).size(), c.kept.size());
    }
}

// Numbers 0 to 5 are stored under a limit of 10. Reopening with a limit of 4 drops 0 and 1, so the
// front is 2, and the stored rows shrink to four as well.
TEST(RequestQueueCap, AStoredQueueLongerThanALoweredLimitIsTrimmedOldestFirst) {
    ClientFixture client(10);
    for (int i = 0; i < 6; ++i)
        client.helper->AddRequestToQueue(std::make_shared<QarRequestModel>(RequestType::Post, "http://127.0.0.1:1/events",
                                                                           std::to_string(i), std::chrono::system_clock::now()));
    client.Restart(4);
    const auto queued = client.Queued();
    ASSERT_EQ(queued.size(), 4u);
    EXPECT_EQ(queued.front().RequestData, "2");
    EXPECT_EQ(client.db->SelectAll(EntityType::Requests).size(), 4u);
    // A limit of zero on reopening empties a queue that was filled under a higher one.
    client.Restart(0);
    EXPECT_TRUE(client.Queued().empty());
}

}  // namespace
