/*
 * Gives tests control over time and HTTP replies. The clock reports whatever seconds the test has
 * set, and the client stores each request with its completion instead of sending it. Nothing
 * completes inside Send: a later Answer call takes the oldest open entry and runs its completion
 * on the caller's thread.
 */
#pragma once

#include "engine/net/IHttpClient.h"
#include "utils/IDateTimeService.h"

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

namespace UtilsTest {

// A clock the test sets.
class FakeDateTimeService final : public Utils::IDateTimeService {
public:
    std::int64_t unixSeconds = 1'700'000'000;
    Utils::DateTimeOffset UtcNow() override {
        return {std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds)), std::chrono::seconds(0)};
    }
    // Same as UTC with a zero offset, so results don't depend on the machine's time zone.
    Utils::DateTimeOffset Now() override { return UtcNow(); }
};

// Records requests; the test answers them, in any order, as the main thread would receive them.
class FakeHttpClient final : public Engine::Net::IHttpClient {
public:
    struct Sent {
        Engine::Net::HttpRequest request;
        Completion completion;
    };
    std::vector<Sent> sent;

    void Send(Engine::Net::HttpRequest request, Completion completion) override {
        sent.push_back({std::move(request), std::move(completion)});
    }

    // Completes the oldest open request with the answer.
    void Answer(Engine::Net::HttpResponse response) {
        // Moved into a local, with the index already advanced, because the completion may call
        // Send and make the vector reallocate.
        auto next = std::move(sent.at(answered_++));
        if (next.completion) next.completion(std::move(response));
    }
    void Answer(std::int64_t status, std::string body) {
        Engine::Net::HttpResponse response;
        response.status = status;
        response.body = std::move(body);
        // A status of 404 gives HttpError and "HTTP 404"; anything below 400, redirects included,
        // counts as Success.
        response.result = status >= 400 ? Engine::Net::HttpResult::HttpError : Engine::Net::HttpResult::Success;
        if (status >= 400) response.error = "HTTP " + std::to_string(status);
        Answer(std::move(response));
    }
    void AnswerNetworkError() { Answer({Engine::Net::HttpResult::NetworkError, 0, {}, {}, "Couldn't connect to server"}); }
    [[nodiscard]] std::size_t open() const noexcept { return sent.size() - answered_; }

private:
    // Index of the oldest open entry. Answered entries stay in the vector, so the size minus this
    // index is the number still open.
    std::size_t answered_ = 0;
};

}  // namespace UtilsTest
