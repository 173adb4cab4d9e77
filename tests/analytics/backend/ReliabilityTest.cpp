/*
 * Puts the request queue through outages, slow answers, restarts and concurrent use. A typical
 * test queues requests while the server is down, keeps a snapshot, brings the server back,
 * replays, and compares the arrivals or the remaining queue with the snapshot. The rule under test
 * is that an HTTP answer of any status during a replay removes a request for good, while a request
 * without an answer goes back to its old place with its id and time. Memory and database must
 * agree on this, since a restart reads the queue from disk.
 */
#include "tests/analytics/backend/BackendFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace {

using namespace Analytics::Backend;
using namespace BackendTest;

// Queues one POST per body through the awaitable path while nothing answers, as a worker
// would, and waits for every failure to be stored.
void QueueWhileDown(ClientFixture& client, const std::string& word, const std::vector<std::string>& bodies) {
    // Waits for each failure before posting the next body, so the queue order is the order of the
    // bodies. A failed ASSERT leaves only this function, not the test that called it.
    for (const std::string& body : bodies) {
        auto answer = client.helper->PostTaskAsync(client.Endpoint(word), Json::parse(body), true, true);
        ASSERT_EQ(answer.wait_for(Watchdog), std::future_status::ready);
        ASSERT_FALSE(answer.get().IsSuccess());
    }
}

// An absent body becomes empty text, the same form in which a request without a body arrives at
// the server, so both kinds of list can be compared.
std::vector<std::string> Bodies(const std::vector<QarRequestModel>& requests) {
    std::vector<std::string> bodies;
    for (const auto& request : requests) bodies.push_back(request.RequestData.value_or(""));
    return bodies;
}

std::vector<std::string> Bodies(const std::vector<Server::Arrival>& arrivals) {
    std::vector<std::string> bodies;
    for (const auto& arrival : arrivals) bodies.push_back(arrival.Body);
    return bodies;
}

void ExpectSameRequests(const std::vector<QarRequestModel>& actual, const std::vector<QarRequestModel>& expected) {
    // Must stop here on a mismatch, because the loop indexes both lists with the size of one.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        // An equal id shows that the request was put back as itself and not queued again as a new
        // one.
        EXPECT_EQ(actual[i].Id, expected[i].Id);
        EXPECT_EQ(actual[i].RequestDateTime, expected[i].RequestDateTime) << "put back with its original time";
        EXPECT_EQ(actual[i].RequestData, expected[i].RequestData);
        EXPECT_EQ(actual[i].RequestUrl, expected[i].RequestUrl);
    }
}

TEST(Reliability, AReplayToAStoppedServerPutsEverythingBackInPlaceUntilItReturns) {
    ClientFixture client;
    client.StartServer();
    client.StopServer();
    QueueWhileDown(client, "events", {"[1]", "[2]", "[3]"});
    const auto before = client.Queued();
    ASSERT_TRUE(client.Replay());
    ExpectSameRequests(client.Queued(), before);
    // The second failing replay checks that putting back can be repeated without changing order,
    // ids or times.
    ASSERT_TRUE(client.Replay());
    ExpectSameRequests(client.Queued(), before);
    // Counts stored rows as well: putting back must neither duplicate nor lose them.
    EXPECT_EQ(client.db->SelectAll(EntityType::Requests).size(), 3u);

    client.StartServer();
    ASSERT_TRUE(client.Replay());
    EXPECT_TRUE(client.Queued().empty());
    EXPECT_EQ(Bodies(client.server->Arrivals()), (std::vector<std::string>{"[1]", "[2]", "[3]"}));
    ASSERT_TRUE(client.Replay());
    EXPECT_EQ(client.server->Arrivals().size(), 3u) << "nothing is sent again after a 2xx answer";
}

// A status of 500 is still an answer, so the replay drops the request. The awaitable path differs:
// there a 500 on the first attempt does queue the request.
TEST(Reliability, AReplayAnswered500StaysRemovedAndIsNeverSentAgain) {
    ClientFixture client;
    client.StartServer();
    client.server->Script("events", {500, R"({"error":"broken"})"});
    client.StopServer();
    QueueWhileDown(client, "events", {"[1]", "[2]"});
    client.StartServer();
    client.server->Script("events", {500, R"({"error":"broken"})"});
    ASSERT_TRUE(client.Replay());
    EXPECT_TRUE(client.Queued().empty());
    ASSERT_TRUE(client.Replay());
    // One arrival for each request, although the queue was replayed twice.
    EXPECT_EQ(client.server->Arrivals("events").size(), 2u);
}

// The answer takes 5000 ms against a limit of 300 ms. The first replay delivers [1], gives up on
// the balance request and stops, so entries 1 and 2 of the snapshot remain. Going on to [3] would
// have broken the order of delivery.
TEST(Reliability, AnAnswerSlowerThanTheTimeOutPutsItAndTheUnsentRestBackInOrder) {
    ClientFixture client(1000, 300ms);
    client.StartServer();
    client.StopServer();
    QueueWhileDown(client, "events", {"[1]"});
    QueueWhileDown(client, "balances", {R"({"vc":2})"});
    QueueWhileDown(client, "events", {"[3]"});
    const auto before = client.Queued();

    client.StartServer();
    client.server->Script("balances", {200, "{}", "application/json", 5000ms});
    ASSERT_TRUE(client.Replay());
    ExpectSameRequests(client.Queued(), {before[1], before[2]});
    EXPECT_EQ(client.server->Arrivals("events").size(), 1u) << "the request after the slow one was not sent";

    // With the delay gone, the second replay sends the two that remained, which brings the
    // arrivals to four.
    client.server->ClearScripts();
    ASSERT_TRUE(client.Replay());
    EXPECT_TRUE(client.Queued().empty());
    // The slow one arrived and was kept although its answer came too late: delivery is at least once.
    EXPECT_EQ(Bodies(client.server->Arrivals()), (std::vector<std::string>{"[1]", R"({"vc":2})", R"({"vc":2})", "[3]"}));
}

// The connection succeeds here but no HTTP answer follows, which must count the same as a refused
// connection.
TEST(Reliability, AServerThatClosesWithoutAnAnswerIsANetworkError) {
    ClientFixture client;
    SilentListener silent;
    client.PointAt(silent.Port());
    const QarResponse response =
        client.Call([&](auto done) { client.helper->PostAsync(client.Endpoint("events"), std::string("[7]"), done, true); });
    EXPECT_TRUE(response.IsNetworkError);
    ASSERT_EQ(client.Queued().size(), 1u);
    const auto before = client.Queued();
    ASSERT_TRUE(client.Replay());
    ExpectSameRequests(client.Queued(), before);
    // The first attempt and the replay each have to open a connection.
    EXPECT_GE(silent.Accepted(), 2);
}

TEST(Reliability, AQueueOnDiskSurvivesARestartAndReplaysInOrder) {
    ClientFixture client;
    client.StartServer();
    client.StopServer();
    QueueWhileDown(client, "events", {"[1]", "[2]", "[3]"});
    const auto before = client.Queued();
    // Closes the client and opens it again, so what Queued returns next has been read from disk.
    client.Restart(1000);
    ExpectSameRequests(client.Queued(), before);
    client.StartServer();
    ASSERT_TRUE(client.Replay());
    EXPECT_EQ(Bodies(client.server->Arrivals()), Bodies(before));
    // Restarting once more shows that the removals reached the disk too and not just the list in
    // memory.
    client.Restart(1000);
    EXPECT_TRUE(client.Queued().empty()) << "replayed requests do not come back";
}

// The answer is delayed by ten seconds, so the client closes while the replay is still open. Its
// future must complete all the same, and both requests must be there after reopening, whether or
// not the first had already been sent.
TEST(Reliability, AClientClosedDuringAReplayKeepsWhatGotNoAnswer) {
    ClientFixture client;
    client.StartServer();
    client.StopServer();
    QueueWhileDown(client, "events", {"[1]", "[2]"});
    const auto before = client.Queued();
    client.StartServer();
    client.server->Script("events", {200, "{}", "application/json", 10'000ms});
    const auto replay = client.helper->ProcessQueue();
    client.Restart(1000);
    EXPECT_EQ(replay.wait_for(Watchdog), std::future_status::ready);
    ExpectSameRequests(client.Queued(), before);
}

TEST(Reliability, WorkersQueueingWhileReplaysRunLoseNothingAndSendNothingTwice) {
    // The limit is far above the 400 requests queued, so the cap cannot drop one and hide a loss.
    ClientFixture client(100'000);
    client.StartServer();
    constexpr int Workers = 4;
    constexpr int PerWorker = 100;
    std::atomic<bool> queueing{true};
    // Replays without pause while the workers add requests, so taking from the queue and adding to
    // it overlap.
    std::thread replayer([&] {
        while (queueing) client.helper->ProcessQueue().wait();
    });
    std::vector<std::thread> workers;
    for (int w = 0; w < Workers; ++w)
        workers.emplace_back([&, w] {
            // Each body is a unique number, for example worker 2 with i = 5 writes [205], which
            // makes a lost or repeated request visible.
            for (int i = 0; i < PerWorker; ++i)
                client.helper->AddRequestToQueue(std::make_shared<QarRequestModel>(
                    RequestType::Post, client.Endpoint("events"), "[" + std::to_string(w * PerWorker + i) + "]",
                    std::chrono::system_clock::now()));
        });
    // The workers finish before the flag is cleared, so replays overlap with their whole run. Both
    // joins come before the next ASSERT, as leaving the test with a joinable thread would end the
    // process.
    for (auto& worker : workers) worker.join();
    queueing = false;
    replayer.join();
    // Picks up what was added after the replayer's last pass.
    ASSERT_TRUE(client.Replay());
    EXPECT_TRUE(client.Queued().empty());
    std::vector<std::string> arrived = Bodies(client.server->Arrivals("events"));
    // Threads interleave freely, so only the set of bodies is fixed. Both lists are sorted as
    // text, where [10] comes before [2], and can then be compared directly.
    std::sort(arrived.begin(), arrived.end());
    std::vector<std::string> sent;
    for (int n = 0; n < Workers * PerWorker; ++n) sent.push_back("[" + std::to_string(n) + "]");
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(arrived, sent);
}

TEST(Reliability, AThousandRequestsQueuedWhileDownAllArriveInQueueOrderWhenTheServerReturns) {
    ClientFixture client(1000);
    client.StartServer();
    client.StopServer();
    std::vector<std::future<QarResponse>> answers;
    // All are posted without waiting in between, so the queue order need not follow i. That is why
    // the arrivals are compared with the queue's snapshot and not with 0 to 999.
    for (int i = 0; i < 1000; ++i)
        answers.push_back(client.helper->PostTaskAsync(client.Endpoint("events"), Json::array({i}), true, true));
    for (auto& answer : answers) ASSERT_EQ(answer.wait_for(Watchdog), std::future_status::ready);
    // One more beyond the cap pushes out the oldest.
    auto extra = client.helper->PostTaskAsync(client.Endpoint("events"), Json::array({1000}), true, true);
    ASSERT_EQ(extra.wait_for(Watchdog), std::future_status::ready);
    const auto queued = client.Queued();
    ASSERT_EQ(queued.size(), 1000u);
    // Posted only after the others had failed, so it must be last, and the size stays at the limit
    // of 1000.
    EXPECT_EQ(queued.back().RequestData, "[1000]");

    client.StartServer();
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(client.Replay());
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    // The duration is only recorded in the test report; no limit is asserted.
    RecordProperty("replay_1000_ms", static_cast<int>(took.count()));
    EXPECT_TRUE(client.Queued().empty());
    EXPECT_EQ(Bodies(client.server->Arrivals()), Bodies(queued));
}

}  // namespace
