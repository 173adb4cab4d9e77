/*
 * Runs HTTP exchanges side by side on one worker thread through a curl multi handle. Send queues a
 * Transfer and wakes the worker; Run takes the queue, lets Prepare set up each handle and drives
 * them all. While curl works, OnHeader and OnBody fill the response; Finish then turns curl's code
 * and the HTTP status into a result, which Deliver passes to dispatch. Callers and the worker
 * share pending and stopping under the mutex. Exchanges unfinished when the client is destroyed
 * are dropped without calling their completion.
 */
#include "engine/net/HttpClient.h"

#include "engine/rx/MainThreadScheduler.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Engine::Net {

namespace {

// If the start throws, call_once leaves the flag unset, so the next client tries again.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("[HttpClient] libcurl can't start");
    });
}

// Returns a view into the given text, so callers copy it before curl's buffer goes away. Blank
// text gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// One exchange in flight; owned by the worker.
struct Transfer {
    HttpRequest request;
    IHttpClient::Completion completion;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse response;
    std::string reason;
    // Copied from the options by Prepare, because OnBody is handed only the Transfer.
    std::size_t cap = 0;
    // Tells Finish that the abort was OnBody's own and not a failure of the network.
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;  // curl holds pointers into it
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes first, as it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Tested before appending, so the body never outgrows the cap: with a cap of 10 and 8 bytes
    // held, a chunk of 2 fits and a chunk of 3 aborts.
    if (transfer.response.body.size() + bytes > transfer.cap) {
        transfer.overCap = true;
        return 0;  // makes curl abort the exchange
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    const std::string_view line = Trim(std::string_view(data, bytes));
    if (line.starts_with("HTTP/")) {
        // A new answer begins (after a redirect or an interim 100): only the last one counts.
        transfer.response.headers.clear();
        // In "HTTP/1.1 404 Not Found" the spaces at 8 and 12 enclose the code, and "Not Found" is
        // kept. "HTTP/2 404" has no second space, so the reason is empty.
        const auto code = line.find(' ');
        const auto reason = code == std::string_view::npos ? std::string_view::npos : line.find(' ', code + 1);
        transfer.reason = reason == std::string_view::npos ? std::string() : std::string(Trim(line.substr(reason + 1)));
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon, so a value may contain more of them. Repeated headers stay
        // separate entries in order of arrival; the blank line that ends the headers has no colon
        // and is skipped.
        transfer.response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                               std::string(Trim(line.substr(colon + 1))));
    }
    // Any other number would make curl fail the exchange.
    return bytes;
}

}  // namespace

struct HttpClient::Impl {
    HttpClientOptions options;
    Dispatch dispatch;
    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> pending;
    bool stopping = false;
    std::thread worker;

    Impl(Dispatch d, HttpClientOptions o) : options(o), dispatch(std::move(d)) {
        InitCurlOnce();
        multi = curl_multi_init();
        if (!multi) throw std::runtime_error("[HttpClient] libcurl can't make a multi handle");
        // Started last, since Run uses the multi handle and the other members at once.
        worker = std::thread([this] { Run(); });
    }

    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        // Ends the worker's poll early, so that join does not wait out its time-out. The multi
        // handle may be freed only after the join, because Run uses it until it returns.
        curl_multi_wakeup(multi);
        worker.join();
        curl_multi_cleanup(multi);
    }

    void Deliver(Transfer& transfer) {
        // Without a completion or a dispatch the result is dropped silently.
        if (!transfer.completion || !dispatch) return;
        // Moves both out of the transfer, which the worker destroys soon after; the action must
        // not refer to it.
        dispatch([completion = std::move(transfer.completion), response = std::move(transfer.response)]() mutable {
            completion(std::move(response));
        });
    }

    // False when curl refused the settings; the transfer then carries the error.
    bool Prepare(Transfer& transfer) {
        transfer.cap = options.maxResponseBytes;
        transfer.easy = curl_easy_init();
        if (!transfer.easy) {
            transfer.response = {HttpResult::NetworkError, 0, {}, {}, "libcurl can't make a request"};
            return false;
        }
        CURL* easy = transfer.easy;
        const auto& request = transfer.request;
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
        // Keeps curl from using signals for time-outs, which does not suit a program with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Holds redirects to the same schemes, so an answer can't lead to a file: address.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
        // Turns down an answer whose announced length is over the cap; OnBody counts the bytes
        // that really arrive, for answers that announce none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxResponseBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
        if (request.method != HttpMethod::Get) {
            // PUT is sent as a POST with only the method's name replaced, so both share the body
            // settings below.
            if (request.method == HttpMethod::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // With the size given, curl does not look for a terminating zero, so the body may
            // contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // curl keeps this pointer and makes no copy: request.body must stay unchanged until
            // the exchange ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        }
        // curl_slist_append copies the text, so the temporary string may die at once.
        for (const auto& [name, value] : request.headers)
            transfer.headerList = curl_slist_append(transfer.headerList, (name + ": " + value).c_str());
        // Without this curl waits for a "100 Continue" before sending larger bodies.
        transfer.headerList = curl_slist_append(transfer.headerList, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
        return true;
    }

    void Finish(Transfer& transfer, CURLcode code) {
        auto& response = transfer.response;
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = status;
        const std::string detail = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
        // Comes first because curl reports OnBody's abort as a write error, which would otherwise
        // end up as NetworkError below.
        if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED) {
            response.result = HttpResult::ProcessingError;
            response.body.clear();
            response.error = fmt::format("The answer is larger than {} bytes", transfer.cap);
        } else if (code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL) {
            response.result = HttpResult::ProcessingError;
            response.body.clear();
            response.error = detail;
        } else if (code != CURLE_OK) {
            response.result = HttpResult::NetworkError;
            response.body.clear();
            response.error = detail;
        } else if (status >= 400) {
            // Unlike the failures above, this keeps the body, so the caller can read the server's
            // explanation. The error reads "HTTP 404 Not Found", or "HTTP 404" without a reason.
            response.result = HttpResult::HttpError;
            response.error = transfer.reason.empty() ? fmt::format("HTTP {}", status)
                                                     : fmt::format("HTTP {} {}", status, transfer.reason);
        } else {
            // Every completed answer below 400 lands here, a 304 included.
            response.result = HttpResult::Success;
            response.error.clear();
        }
        Deliver(transfer);
    }

    void Run() {
        // Keyed by handle, because curl's messages name the finished exchange by its handle.
        std::map<CURL*, std::unique_ptr<Transfer>> running;
        for (;;) {
            std::vector<std::unique_ptr<Transfer>> arrived;
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                // Taking the whole queue in one swap keeps the lock short: Send never waits for
                // curl's work.
                arrived.swap(pending);
            }
            for (auto& transfer : arrived) {
                if (!Prepare(*transfer) || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
                    // A failed Prepare has already set its own text; a refused add has none yet.
                    if (transfer->response.error.empty()) transfer->response.error = "libcurl can't start the request";
                    Deliver(*transfer);
                    continue;
                }
                CURL* easy = transfer->easy;
                running.emplace(easy, std::move(transfer));
            }
            int active = 0;
            curl_multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                // Handle and code are copied first, because removing the handle invalidates the
                // message.
                CURL* easy = message->easy_handle;
                const CURLcode code = message->data.result;
                auto found = running.find(easy);
                // Must precede the erase: ~Transfer frees the handle, which has to be out of the
                // multi handle by then.
                curl_multi_remove_handle(multi, easy);
                if (found == running.end()) continue;
                Finish(*found->second, code);
                running.erase(found);
            }
            // Sleeps until a socket is ready, a time-out is due or Send/stop wakes it.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Detaches what is still running before the map's destruction frees the handles.
        for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
    }
};

HttpClient::HttpClient(const std::shared_ptr<Rx::MainThreadScheduler>& scheduler, HttpClientOptions options)
    : HttpClient(
          [weak = std::weak_ptr<Rx::MainThreadScheduler>(scheduler)](std::function<void()> action) {
              // The weak pointer does not keep the scheduler alive; a result that arrives after it
              // is gone is dropped.
              if (auto strong = weak.lock()) strong->Post(std::move(action));
          },
          options) {}

HttpClient::HttpClient(Dispatch dispatch, HttpClientOptions options)
    : impl_(std::make_unique<Impl>(std::move(dispatch), options)) {}

HttpClient::~HttpClient() = default;

// Returns without waiting for the exchange. A wake-up sent while the worker is not polling makes
// its next poll return at once, so a request queued in between is not left waiting.
void HttpClient::Send(HttpRequest request, Completion completion) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->completion = std::move(completion);
    {
        std::lock_guard lock(impl_->mutex);
        if (impl_->stopping) return;
        impl_->pending.push_back(std::move(transfer));
    }
    curl_multi_wakeup(impl_->multi);
}

const HttpClientOptions& HttpClient::options() const noexcept { return impl_->options; }

}  // namespace Engine::Net
