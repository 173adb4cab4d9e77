#pragma once

#include "engine/net/IHttpClient.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace Engine::Rx {
class MainThreadScheduler;
}

namespace Engine::Net {

struct HttpClientOptions {
    // Finite limits, so that a server that never answers ends as a network error.
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    // An answer whose body would be larger is a ProcessingError, with its status.
    std::size_t maxResponseBytes = 1024 * 1024;
    int maxRedirects = 5;
};

// The HTTP client on libcurl. One worker thread runs every exchange at once through a multi
// handle; completions are handed to the dispatch, which brings them onto the main thread.
// Only http and https are spoken, also after a redirect. The destructor abandons running
// exchanges (their completions are not called) and joins the worker, so no thread outlives it.
// Send is safe from any thread.
//
// Outcomes: no answer (refused, unresolved, timed out, cut off) is a NetworkError; a status of
// 400 or more is an HttpError with the text "HTTP <status> <reason>" and the body; an answer over
// the cap, or a URL that cannot be sent at all (malformed, another protocol), is a
// ProcessingError, since sending it again would never help.
class HttpClient final : public IHttpClient {
public:
    using Dispatch = std::function<void(std::function<void()>)>;

    // Completions go through the scheduler's main-thread queue. The scheduler is held weakly;
    // once it has gone, completions are dropped.
    explicit HttpClient(const std::shared_ptr<Rx::MainThreadScheduler>& scheduler, HttpClientOptions options = {});
    explicit HttpClient(Dispatch dispatch, HttpClientOptions options = {});
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;  // owns a thread
    HttpClient& operator=(const HttpClient&) = delete;

    void Send(HttpRequest request, Completion completion) override;

    [[nodiscard]] const HttpClientOptions& options() const noexcept;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine::Net
