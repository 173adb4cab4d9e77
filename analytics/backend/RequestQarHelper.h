#pragma once

#include "analytics/backend/IQarUtils.h"
#include "analytics/backend/QarModels.h"
#include "analytics/backend/QarRequestModel.h"
#include "analytics/backend/QarResponse.h"
#include "analytics/backend/Repositories.h"

#include "engine/net/IHttpClient.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Analytics::Backend {

// The one HTTP transport of the backend client, with the offline queue of undelivered requests
// mirrored in the store's "Requests" table.
//
// Threads. The HTTP client given must complete on its own worker thread (MakeQarHttpClient).
// The callback path hands its callback to `toMainThread`; the awaitable path completes its
// future on the client's thread, so a worker waiting for an answer never needs the main thread.
// Starting a request only hands it to the client: it never blocks and never completes inline.
//
// The queue. One lock guards the request repository; AddRequestToQueue and ProcessQueue hold
// it for their whole run, and it is never held while an answer is awaited or a request is
// started. The cap holds for any limit: below 1 nothing is queued, and a longer stored queue is
// trimmed oldest first at construction. A replay goes out one request after another, in queue
// order; when one gets no answer at all, it and those not yet sent go back at their places
// with their times, from the replay's completion, after the lock was released. A replay that
// got an HTTP status stays removed, whatever the status.
class RequestQarHelper {
public:
    using ResponseCallback = std::function<void(const QarResponse&)>;
    using Dispatch = std::function<void(std::function<void()>)>;

    // The repository is loaded already (Initialize).
    RequestQarHelper(QarConfigModel config, std::shared_ptr<IQarUtils> qarUtils, std::shared_ptr<RequestRepository> requestRepo,
                     std::shared_ptr<Engine::Net::IHttpClient> client, Dispatch toMainThread);
    ~RequestQarHelper();
    RequestQarHelper(const RequestQarHelper&) = delete;  // owns the queue's lock
    RequestQarHelper& operator=(const RequestQarHelper&) = delete;

    // Callback path: the callback, when given, runs once on the main thread, after any queueing.
    // Only a network error queues (with the flag).
    void GetAsync(const std::string& uri, ResponseCallback response = {}, bool addToRequestQueue = false);
    // The same without the path parameters, for a URL that ends in a query of its own.
    void GetWithoutParamsAsync(const std::string& uri, ResponseCallback response);
    void PostAsync(const std::string& uri, const std::string& json, ResponseCallback response = {}, bool addToRequestQueue = false);
    void PostAsync(const std::string& uri, const char* json, ResponseCallback response = {}, bool addToRequestQueue = false) {
        PostAsync(uri, std::string(json), std::move(response), addToRequestQueue);
    }
    // The body is ToJson(data); any wire model converts to Json.
    void PostAsync(const std::string& uri, const Json& data, ResponseCallback response = {}, bool addToRequestQueue = false) {
        PostAsync(uri, ToJson(data), std::move(response), addToRequestQueue);
    }
    void PutAsync(const std::string& uri, const std::string& json, ResponseCallback response = {}, bool addToRequestQueue = false);
    void SendRequestAsync(const std::string& url, RequestType requestType, const Json& body, bool addToRequestQueue);

    // Awaitable path: the future always gets a response (an abandoned request gives an error);
    // StatusCode and IsNetworkError stay unset. Every error queues (with the flag).
    [[nodiscard]] std::future<QarResponse> GetTaskAsync(const std::string& uri, bool withQarParams, bool addToRequestQueue);
    [[nodiscard]] std::future<QarResponse> PostTaskAsync(const std::string& uri, const Json& data, bool withQarParams,
                                                         bool addToRequestQueue);

    // Replays every queued request once; the result is ready when the replay has ended (callers
    // may ignore it).
    std::shared_future<void> ProcessQueue();

    // Throws std::out_of_range for a type other than Get, Post and Put.
    void ProcessRequest(RequestType requestType, const std::string& requestUrl, const std::optional<std::string>& requestData,
                        bool addToRequestQueue);
    void ProcessRequest(const std::shared_ptr<QarRequestModel>& model, bool addToRequestQueue);

    [[nodiscard]] std::string BuildRequestParams();
    // Compact JSON; an absent (null) body gives "null".
    [[nodiscard]] static std::string ToJson(const Json& body);
    void AddRequestToQueue(std::shared_ptr<QarRequestModel> request);

    // Requests handed to the HTTP client and not completed yet (replays included).
    [[nodiscard]] std::size_t InFlight() const noexcept;
    // Lets go of the HTTP client: what is still running is abandoned (and completes as a network
    // error), and every later request completes the same way at once. For the client's quit.
    void Shutdown();

    // Copies of the queued requests, oldest first (taken under the lock).
    [[nodiscard]] std::vector<QarRequestModel> QueuedRequests();

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace Analytics::Backend
