/*
 * Sends HTTP requests along two paths, one ending in a callback and one in a future, and keeps
 * failed requests in a queue for a later replay. The public methods are thin: the state and the
 * work sit in a shared Core, which the completions hold, so an answer that comes after the
 * transport is gone still finds the queue. Control goes from Send, SendTask or ReplayFrom into
 * Start, then to the client, and comes back on the client's thread, where the handler may queue
 * the request or start the next one. The client and the queue have separate locks, and neither is
 * held while a handler runs.
 */
#include "analytics/backend/RequestQarHelper.h"

#include "analytics/backend/QarUtils.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace Analytics::Backend {

namespace {

using Engine::Net::HttpMethod;
using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;
using Engine::Net::HttpResult;

using ModelPtr = std::shared_ptr<QarRequestModel>;

// A value outside the three cases falls through to the throw. ReplayFrom catches it and drops that
// request; from Send and SendTask it reaches the caller before anything is counted, sent or
// queued.
HttpMethod MethodOf(RequestType type) {
    switch (type) {
        case RequestType::Get: return HttpMethod::Get;
        case RequestType::Post: return HttpMethod::Post;
        case RequestType::Put: return HttpMethod::Put;
    }
    throw std::out_of_range(fmt::format("[RequestQarHelper] Unknown request type {}", static_cast<int>(type)));
}

// A Get loses any body it is given, and a Post or Put without one goes out with an empty string as
// its body.
HttpRequest MakeRequest(RequestType type, std::string url, const std::optional<std::string>& body) {
    if (type == RequestType::Get) return HttpRequest::Get(std::move(url));
    return HttpRequest::Json(MethodOf(type), std::move(url), body.value_or(std::string()));
}

// Calls the handler exactly once: with the answer, or, when the HTTP client drops the exchange
// without an answer (it is being destroyed), with a network error.
class OnceCompletion {
public:
    using Handler = std::function<void(HttpResponse)>;

    // The state is held through a shared pointer, so copies of the completion share one done_
    // flag, and the state's destructor runs only when the last copy has gone.
    static Engine::Net::IHttpClient::Completion Make(Handler handler) {
        auto state = std::make_shared<OnceCompletion>(std::move(handler));
        return [state](HttpResponse response) { state->Complete(std::move(response)); };
    }

    explicit OnceCompletion(Handler handler) : handler_(std::move(handler)) {}
    OnceCompletion(const OnceCompletion&) = delete;
    OnceCompletion& operator=(const OnceCompletion&) = delete;
    ~OnceCompletion() {
        if (done_) return;
        // An exception that leaves a destructor ends the process, so whatever the handler throws
        // here stops at the log.
        try {
            Complete({HttpResult::NetworkError, 0, {}, {}, "The request was abandoned"});
        } catch (...) {
            Engine::Core::Log::Error("[RequestQarHelper] An abandoned request could not be completed");
        }
    }

    void Complete(HttpResponse response) {
        // Set before the handler runs: if the handler throws, the destructor must not call it a
        // second time.
        done_ = true;
        if (handler_) handler_(std::move(response));
    }

private:
    Handler handler_;
    bool done_ = false;
};

}  // namespace

// State shared by the transport and its running completions. The constructor fills config, utils
// and toMainThread, which are only read afterwards; client and repo change later and are used
// under their own locks. Start takes a shared pointer to the core itself, so a Core has to be made
// with make_shared.
struct RequestQarHelper::Core : std::enable_shared_from_this<Core> {
    QarConfigModel config;
    std::shared_ptr<IQarUtils> utils;
    std::shared_ptr<RequestRepository> repo;
    // Completions keep the core alive, and they run on the HTTP client's own thread; were the
    // core to own the client, the last completion could destroy the client on the thread the
    // client's destructor joins. So only this lock's holder touches it, and the transport's
    // destructor takes it away on its own thread.
    std::mutex clientMutex;
    std::shared_ptr<Engine::Net::IHttpClient> client;
    Dispatch toMainThread;
    // Guards repo, which does no locking of its own. It is not recursive, so code that holds it
    // must not call Add, PutBack or ProcessQueue.
    std::mutex queueMutex;
    // Atomic because the client's thread counts it down while other threads start requests or read
    // it, without a lock.
    std::atomic<std::size_t> inFlight{0};

    // Hands the request to the client; once the transport is gone the completion is dropped,
    // which completes it as abandoned.
    void Start(HttpRequest request, OnceCompletion::Handler handler) {
        // Counted before the hand-over, because a dropped completion runs inside this very call;
        // counting later would let the unsigned count go below zero and wrap.
        ++inFlight;
        // Counted down after the handler, so a replay's next request is counted before its
        // predecessor leaves the count.
        auto completion = OnceCompletion::Make([self = shared_from_this(), handler = std::move(handler)](HttpResponse answer) {
            // A destructor does the counting down, so the count is also right when the handler
            // throws.
            struct Done {
                Core& core;
                ~Done() { --core.inFlight; }
            } done{*self};
            handler(std::move(answer));
        });
        // Declared after the completion and so destroyed before it. With no client left, the
        // completion dies at the end of this method and runs its handler, which by then finds the
        // lock free.
        std::unique_lock lock(clientMutex);
        if (client) client->Send(std::move(request), std::move(completion));
    }

    // Negative limits are caught before the cast, since -1 as an unsigned size would be the
    // largest possible limit rather than none.
    [[nodiscard]] std::size_t Limit() const noexcept {
        return config.StoredRequestLimit < 1 ? 0 : static_cast<std::size_t>(config.StoredRequestLimit);
    }

    // Under the lock.
    void TrimToLimit() {
        while (repo->Count() > Limit()) (void)repo->Dequeue();
    }

    // Runs on the HTTP client's thread too, where an exception would end the process: a queue
    // that cannot take a request logs it and carries on.
    void Add(ModelPtr request) noexcept {
        if (!request) return;
        try {
            std::lock_guard lock(queueMutex);
            // Must come before the loop: with a limit of 0, Count() >= 0 holds even for an empty
            // queue, and Dequeue throws on that.
            if (Limit() == 0) return;
            while (repo->Count() >= Limit()) (void)repo->Dequeue();
            // The loop has made room for one. With a limit of 3 and 3 requests queued, the oldest
            // goes and the new one brings the count back to 3.
            repo->Enqueue(std::move(request));
        } catch (const std::exception& error) {
            Engine::Core::Log::Error(std::string("[RequestQarHelper] A request could not be queued: ") + error.what());
        }
    }

    // Puts back requests[from] and those after it; the earlier ones are done with and stay out.
    // Requests queued during the replay have higher keys and stay behind. With a limit of 3, keys
    // 1, 2, 3 in the replay, from = 1, and 4 and 5 queued meanwhile, Restore gives 2, 3, 4, 5, and
    // the trim then drops 2.
    void PutBack(const std::vector<ModelPtr>& requests, std::size_t from) noexcept {
        try {
            std::lock_guard lock(queueMutex);
            for (std::size_t i = from; i < requests.size(); ++i) repo->Restore(requests[i]);
            TrimToLimit();
        } catch (const std::exception& error) {
            Engine::Core::Log::Error(std::string("[RequestQarHelper] Requests could not be put back: ") + error.what());
        }
    }

    // Built anew for each send. Queued requests keep their URL without these parameters, so a
    // replay carries the current ones and not those of the first try.
    [[nodiscard]] std::string Params() { return BuildPathParams(utils->GetBaseParams()); }

    void Send(RequestType type, const std::string& uri, const std::optional<std::string>& body, ResponseCallback callback,
              bool addToRequestQueue, bool withQarParams = true) {
        HttpRequest request = MakeRequest(type, withQarParams ? uri + Params() : uri, body);
        // Made before the request starts, so the queued record carries the time of the call and
        // not that of the failure. It stays null when the request is not to be queued, and the
        // handler tests for that.
        ModelPtr model = addToRequestQueue
                             ? std::make_shared<QarRequestModel>(type, uri, type == RequestType::Get ? std::nullopt : body,
                                                                 std::chrono::system_clock::now())
                             : nullptr;
        Start(std::move(request), [self = shared_from_this(), model, callback = std::move(callback)](HttpResponse answer) {
                         QarResponse response;
                         // An HTTP error status is an answer too: it goes to the callback with its
                         // status and body and is not queued.
                         if (answer.isNetworkError()) {
                             if (model) self->Add(model);
                             response.ErrorMessage = "Network error";
                             response.IsNetworkError = true;
                         } else {
                             response.StatusCode = answer.status;
                             if (!answer.error.empty()) response.ErrorMessage = answer.error;
                             response.Data = std::move(answer.body);
                         }
                         // The closure takes copies of the callback and the response, because the
                         // main thread may run it after this handler has returned.
                         if (callback) self->toMainThread([callback, response] { callback(response); });
                     });
    }

    std::future<QarResponse> SendTask(RequestType type, const std::string& uri, const std::optional<std::string>& body,
                                      bool withQarParams, bool addToRequestQueue) {
        // Shared, because a std::function has to be copyable and a promise can only be moved.
        auto promise = std::make_shared<std::promise<QarResponse>>();
        auto future = promise->get_future();
        HttpRequest request = MakeRequest(type, withQarParams ? uri + Params() : uri, body);
        Start(std::move(request), [self = shared_from_this(), promise, type, uri, body, addToRequestQueue](HttpResponse answer) {
                         QarResponse response;
                         if (answer.isSuccess()) {
                             // A UTF-8 byte-order mark is not part of the text.
                             if (answer.body.starts_with("\xEF\xBB\xBF")) answer.body.erase(0, 3);
                             // Data is set on success only. The body of a failed answer is not
                             // passed on, so callers can take a missing Data as failure.
                             response.Data = std::move(answer.body);
                         } else {
                             // A failure leaves here with a message even when the client gave
                             // none.
                             response.ErrorMessage = answer.error.empty() ? std::string("Request failed") : answer.error;
                             if (addToRequestQueue)
                                 self->Add(std::make_shared<QarRequestModel>(type, uri, body, std::chrono::system_clock::now()));
                         }
                         // Comes after the queueing, so a worker woken by the future finds the
                         // failed request already in the queue. A promise takes one value only and
                         // throws on a second, which OnceCompletion's single call prevents.
                         promise->set_value(std::move(response));
                     });
        return future;
    }

    // Sends requests[index] and, once it has an answer, the next one.
    void ReplayFrom(std::shared_ptr<std::vector<ModelPtr>> requests, std::size_t index,
                    std::shared_ptr<std::promise<void>> done) {
        // An empty queue arrives here at once, so its future is ready before ProcessQueue returns.
        if (index == requests->size()) {
            done->set_value();
            return;
        }
        const QarRequestModel& model = *(*requests)[index];
        HttpRequest request;
        try {
            request = MakeRequest(model.RequestType, model.RequestUrl + Params(), model.RequestData);
        } catch (const std::exception& error) {
            // A request that can never be sent is not kept.
            Engine::Core::Log::Error(std::string("[RequestQarHelper] A queued request is dropped: ") + error.what());
            // The bad request left the queue and its table in ProcessQueue, so stepping past it is
            // all that dropping it takes.
            ReplayFrom(std::move(requests), index + 1, std::move(done));
            return;
        }
        // The next request starts from this one's completion, which keeps the order and leaves one
        // request of the replay in flight at a time. If request 1 of 0, 1 and 2 gets no answer, 1
        // and 2 go back and 0 stays out.
        Start(std::move(request), [self = shared_from_this(), requests, index, done](HttpResponse answer) {
                         if (answer.isNetworkError()) {
                             self->PutBack(*requests, index);
                             // Fulfilled after PutBack, so whoever waits for the replay sees the
                             // queue with the unsent requests in it again.
                             done->set_value();
                         } else {
                             self->ReplayFrom(requests, index + 1, done);
                         }
                     });
    }

    std::shared_future<void> ProcessQueue() {
        auto requests = std::make_shared<std::vector<ModelPtr>>();
        {
            // The copy and the removal share one lock, so a second call during a replay finds only
            // newer requests and sends none twice. The lock is released before the replay starts,
            // because with the client gone PutBack runs inside ReplayFrom and takes it again.
            std::lock_guard lock(queueMutex);
            requests->assign(repo->Models.begin(), repo->Models.end());
            Engine::Core::Log::Message(fmt::format("[RequestQarHelper] Process queue, requests: {}", requests->size()));
            for (std::size_t i = 0; i < requests->size(); ++i) (void)repo->Dequeue();
        }
        auto done = std::make_shared<std::promise<void>>();
        // Taken before done is moved away. A future that comes from a promise does not block when
        // it is destroyed, so callers can drop the result without waiting.
        std::shared_future<void> finished = done->get_future().share();
        ReplayFrom(std::move(requests), 0, std::move(done));
        return finished;
    }
};

RequestQarHelper::RequestQarHelper(QarConfigModel config, std::shared_ptr<IQarUtils> qarUtils,
                                   std::shared_ptr<RequestRepository> requestRepo,
                                   std::shared_ptr<Engine::Net::IHttpClient> client, Dispatch toMainThread)
    : core_(std::make_shared<Core>()) {
    // No other thread knows the core yet, so the fields are set without locks; the one below is
    // for TrimToLimit, which expects it held.
    core_->config = config;
    core_->utils = std::move(qarUtils);
    core_->repo = std::move(requestRepo);
    core_->client = std::move(client);
    core_->toMainThread = std::move(toMainThread);
    std::lock_guard lock(core_->queueMutex);
    core_->TrimToLimit();
}

// Released here, on the owner's thread: the client's destructor abandons what is still running.
RequestQarHelper::~RequestQarHelper() { Shutdown(); }

void RequestQarHelper::GetAsync(const std::string& uri, ResponseCallback response, bool addToRequestQueue) {
    core_->Send(RequestType::Get, uri, std::nullopt, std::move(response), addToRequestQueue);
}

void RequestQarHelper::GetWithoutParamsAsync(const std::string& uri, ResponseCallback response) {
    // The first false keeps it out of the queue, because a replay would append the path parameters
    // this URL must not get; the second leaves them off now.
    core_->Send(RequestType::Get, uri, std::nullopt, std::move(response), false, false);
}

std::size_t RequestQarHelper::InFlight() const noexcept { return core_->inFlight.load(); }

// The pointer is moved out under the lock, but the client is destroyed after it is released. Its
// destructor joins the thread that runs completions, and one of those may be waiting in Start for
// this lock. A second call finds no client and does nothing, so the destructor can follow an
// explicit Shutdown.
void RequestQarHelper::Shutdown() {
    std::shared_ptr<Engine::Net::IHttpClient> released;
    {
        std::lock_guard lock(core_->clientMutex);
        released = std::move(core_->client);
    }
}

void RequestQarHelper::PostAsync(const std::string& uri, const std::string& json, ResponseCallback response, bool addToRequestQueue) {
    core_->Send(RequestType::Post, uri, json, std::move(response), addToRequestQueue);
}

void RequestQarHelper::PutAsync(const std::string& uri, const std::string& json, ResponseCallback response, bool addToRequestQueue) {
    core_->Send(RequestType::Put, uri, json, std::move(response), addToRequestQueue);
}

void RequestQarHelper::SendRequestAsync(const std::string& url, RequestType requestType, const Json& body, bool addToRequestQueue) {
    ProcessRequest(requestType, url, ToJson(body), addToRequestQueue);
}

std::future<QarResponse> RequestQarHelper::GetTaskAsync(const std::string& uri, bool withQarParams, bool addToRequestQueue) {
    return core_->SendTask(RequestType::Get, uri, std::nullopt, withQarParams, addToRequestQueue);
}

std::future<QarResponse> RequestQarHelper::PostTaskAsync(const std::string& uri, const Json& data, bool withQarParams,
                                                         bool addToRequestQueue) {
    return core_->SendTask(RequestType::Post, uri, ToJson(data), withQarParams, addToRequestQueue);
}

std::shared_future<void> RequestQarHelper::ProcessQueue() { return core_->ProcessQueue(); }

void RequestQarHelper::ProcessRequest(RequestType requestType, const std::string& requestUrl,
                                      const std::optional<std::string>& requestData, bool addToRequestQueue) {
    switch (requestType) {
        case RequestType::Get: GetAsync(requestUrl, {}, addToRequestQueue); return;
        case RequestType::Post: PostAsync(requestUrl, requestData.value_or(""), {}, addToRequestQueue); return;
        case RequestType::Put: PutAsync(requestUrl, requestData.value_or(""), {}, addToRequestQueue); return;
    }
    throw std::out_of_range(fmt::format("[RequestQarHelper] Unknown request type {}", static_cast<int>(requestType)));
}

// Sends a fresh request from the model's fields and leaves the queue as it is. If it fails with
// the flag set, a new model with a new time is queued, not this one.
void RequestQarHelper::ProcessRequest(const std::shared_ptr<QarRequestModel>& model, bool addToRequestQueue) {
    if (!model) return;
    ProcessRequest(model->RequestType, model->RequestUrl, model->RequestData, addToRequestQueue);
}

std::string RequestQarHelper::BuildRequestParams() { return core_->Params(); }

std::string RequestQarHelper::ToJson(const Json& body) { return body.dump(); }

void RequestQarHelper::AddRequestToQueue(std::shared_ptr<QarRequestModel> request) { core_->Add(std::move(request)); }

std::vector<QarRequestModel> RequestQarHelper::QueuedRequests() {
    std::lock_guard lock(core_->queueMutex);
    std::vector<QarRequestModel> copies;
    for (const auto& model : core_->repo->Models)
        if (model) copies.push_back(*model);
    return copies;
}

}  // namespace Analytics::Backend
