/*
 * Runs the HTTP client against a server on the loopback interface and checks how each outcome is
 * reported: success, HTTP error, network error or processing error. Most tests register a handler,
 * pass one request to the fixture's Exchange and inspect the response. Exchange gives the client a
 * post function that queues the completion, waits for it to be queued and then drains the queue on
 * the test's own thread. The last test uses a client directly, because it is about destroying one
 * in mid-exchange.
 */
#include "engine/net/HttpClient.h"

#include "engine/rx/MainThreadScheduler.h"
#include "tests/support/LoopbackPorts.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

using Engine::Net::HttpClient;
using Engine::Net::HttpClientOptions;
using Engine::Net::HttpMethod;
using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;
using Engine::Net::HttpResult;

using TestSupport::RefusingPort;

// Whether a server could bind the port now, as a test running meanwhile would try.
bool PortTakesAServer(int port) {
    httplib::Server other;
    return other.bind_to_port("127.0.0.1", port);
}

// A loopback server for one test; its handlers that hold their answer wait on its gate.
class HttpClientTest : public ::testing::Test {
protected:
    [[nodiscard]] std::string Url(const std::string& path) const { return loopback_.Url(path); }

    // The answer cannot leave before the gate opens, so a test can rely on an unfinished exchange
    // without guessing a sleep time.
    void HoldAnswersUntilTheGateOpens(const std::string& path) {
        server_.Get(path, [this](const httplib::Request&, httplib::Response& res) {
            loopback_.WaitForGate();
            res.set_content("late", "text/plain");
        });
    }

    // Sends the request and runs the main-thread queue on this thread until the completion has run
    // there. The watchdog fails a hang instead of stalling the run.
    HttpResponse Exchange(HttpRequest request, HttpClientOptions options = {}) {
        auto scheduler = std::make_shared<Engine::Rx::MainThreadScheduler>();
        // Both callbacks capture these locals by reference. They are declared outside the client's
        // block so that they outlive the client, which may use the callbacks until it is
        // destroyed.
        std::mutex mutex;
        std::condition_variable posted;
        int postCount = 0;
        std::optional<HttpResponse> received;
        std::thread::id calledOn;
        {
            HttpClient client(
                [&](std::function<void()> action) {
                    // Queued before it is counted: once the waiting thread sees the count, the
                    // action is certain to be there for the drain.
                    scheduler->Post(std::move(action));
                    std::lock_guard lock(mutex);
                    ++postCount;
                    posted.notify_all();
                },
                options);
            client.Send(std::move(request), [&](HttpResponse response) {
                // Only stores what arrived; the checks follow on the test's thread after the
                // drain.
                calledOn = std::this_thread::get_id();
                received = std::move(response);
            });
            std::unique_lock lock(mutex);
            // The predicate covers a post that came before the wait began, as well as spurious
            // wake-ups. After 60 seconds the expectation fails and the function carries on instead
            // of hanging.
            const bool arrived = posted.wait_for(lock, std::chrono::seconds(60), [&] { return postCount > 0; });
            EXPECT_TRUE(arrived) << "no completion within the watchdog";
        }
        // The client is gone by this point but the queue has not been drained, so a value here
        // would mean that the completion bypassed the post function.
        EXPECT_FALSE(received.has_value()) << "the completion ran before the main thread drained its queue";
        // A completion that was already posted survives its client and is delivered here.
        scheduler->DrainMainThreadQueue();
        EXPECT_EQ(calledOn, std::this_thread::get_id());
        // If nothing arrived, a blank response lets the caller's checks fail normally instead of
        // reading an empty optional.
        return received.value_or(HttpResponse{});
    }

    // Must stay declared before server_, which is initialised from it; members are initialised in
    // order of declaration.
    TestSupport::LoopbackServer loopback_;
    httplib::Server& server_ = loopback_.server();
};

TEST_F(HttpClientTest, AnswerCarriesStatusHeadersAndBodyOnTheMainThread) {
    server_.Get("/ip", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("X-Answer", "yes");
        res.set_content("1.2.3.4", "text/plain");
    });
    const HttpResponse response = Exchange(HttpRequest::Get(Url("/ip")));
    EXPECT_EQ(response.result, HttpResult::Success);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "1.2.3.4");
    // The server set X-Answer, so this also shows that header lookup ignores case.
    EXPECT_EQ(response.Header("x-answer"), "yes");
    EXPECT_TRUE(response.error.empty());
}

TEST_F(HttpClientTest, NoContentIsASuccessWithAnEmptyBody) {
    server_.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    const HttpResponse response = Exchange(HttpRequest::Get(Url("/empty")));
    EXPECT_EQ(response.result, HttpResult::Success);
    EXPECT_EQ(response.status, 204);
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, ErrorStatusIsAnHttpErrorWithTextAndBody) {
    server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("broken", "text/plain");
    });
    const HttpResponse response = Exchange(HttpRequest::Get(Url("/fail")));
    EXPECT_EQ(response.result, HttpResult::HttpError);
    // The server did answer, so the exchange itself worked; the status, a readable text and the
    // body all reach the caller.
    EXPECT_FALSE(response.isNetworkError());
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.error, "HTTP 500 Internal Server Error");
    EXPECT_EQ(response.body, "broken");
}

TEST_F(HttpClientTest, RefusedConnectionIsANetworkError) {
    // Stays alive to the end of the test, so the port remains taken and no other server can start
    // answering on it.
    const RefusingPort refusing;
    ASSERT_GT(refusing.port(), 0);
    EXPECT_FALSE(PortTakesAServer(refusing.port())) << "the port was free for another listener";
    const HttpResponse response = Exchange(HttpRequest::Get("http://127.0.0.1:" + std::to_string(refusing.port()) + "/"));
    EXPECT_EQ(response.result, HttpResult::NetworkError);
    // No answer came, so there is no HTTP status to report and the field stays 0.
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, AnswerLaterThanTheTotalTimeOutIsANetworkError) {
    HoldAnswersUntilTheGateOpens("/slow");
    HttpClientOptions options;
    // The gate keeps the answer back, so the time-out of 200 ms is what ends this exchange.
    options.totalTimeout = std::chrono::milliseconds(200);
    const HttpResponse response = Exchange(HttpRequest::Get(Url("/slow")), options);
    EXPECT_EQ(response.result, HttpResult::NetworkError);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, AnswerOverTheCapFailsWithItsStatusButIsNoNetworkError) {
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(4096, 'x'), "text/plain");
    });
    // Streamed without a length, so that the cap is met while reading rather than up front.
    server_.Get("/stream", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            const std::string chunk(1024, 'y');
            // Four chunks of 1024 bytes make 4096, the same size as the other answer; the cap of
            // 1000 is passed within the first chunk.
            for (int i = 0; i < 4; ++i) sink.write(chunk.data(), chunk.size());
            sink.done();
            return true;
        });
    });
    for (const char* path : {"/big", "/stream"}) {
        SCOPED_TRACE(path);
        HttpClientOptions options;
        options.maxResponseBytes = 1000;
        const HttpResponse response = Exchange(HttpRequest::Get(Url(path)), options);
        EXPECT_EQ(response.result, HttpResult::ProcessingError);
        // The status arrived ahead of the body and is kept, while the part of the body that was
        // read is not handed over.
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.error, "The answer is larger than 1000 bytes");
        EXPECT_TRUE(response.body.empty());
    }
}

TEST_F(HttpClientTest, PostAndPutSendTheBodyWithItsContentType) {
    const auto echo = [](const httplib::Request& req, httplib::Response& res) {
        // Method, content type and body come back as one text, so a single comparison checks all
        // three.
        res.set_content(req.method + " " + req.get_header_value("Content-Type") + " " + req.body, "text/plain");
    };
    server_.Post("/echo", echo);
    server_.Put("/echo", echo);
    struct Case {
        HttpMethod method;
        std::string expected;
    };
    const Case cases[] = {
        {HttpMethod::Post, R"(POST application/json {"a":1})"},
        {HttpMethod::Put, R"(PUT application/json {"a":1})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const HttpResponse response = Exchange(HttpRequest::Json(c.method, Url("/echo"), R"({"a":1})"));
        EXPECT_EQ(response.result, HttpResult::Success);
        EXPECT_EQ(response.body, c.expected);
    }
}

TEST_F(HttpClientTest, UrlThatCannotBeSentIsNoNetworkError) {
    const HttpResponse response = Exchange(HttpRequest::Get("ftp://127.0.0.1/file"));
    // The fault lies in the request and not in the connection, so a caller that retries on network
    // errors would not repeat it.
    EXPECT_EQ(response.result, HttpResult::ProcessingError);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, DestroyingTheClientAbandonsRunningExchangesWithoutCalling) {
    HoldAnswersUntilTheGateOpens("/slow");
    int calls = 0;
    {
        // Runs actions at once on the calling thread, without a queue, so a completion posted at
        // any time during the client's life would be counted.
        HttpClient client([&](std::function<void()> action) { action(); });
        client.Send(HttpRequest::Get(Url("/slow")), [&](HttpResponse) { ++calls; });
    }
    // The test has not opened the gate, so the client had to be destroyed with its exchange still
    // unanswered.
    EXPECT_EQ(calls, 0);
}

}  // namespace
