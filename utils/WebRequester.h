#pragma once

#include "engine/net/IHttpClient.h"
#include "utils/WebResponse.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace Utils {

// The text form of a GET, shared by every requester.
class ITextWebRequester {
public:
    virtual ~ITextWebRequester() = default;
    virtual void Get(const std::string& url, std::function<void(WebResponse<std::string>)> callback) = 0;
};

// A GET whose answer is read as JSON into T. For T = std::string there is only the text form.
template <class T>
class IWebRequester : public ITextWebRequester {
public:
    using ITextWebRequester::Get;
    virtual void Get(const std::string& url, std::function<void(WebResponse<T>)> callback) = 0;
};

template <>
class IWebRequester<std::string> : public ITextWebRequester {};

namespace WebRequesterDetail {
// A failed exchange as a response: its status and its error text.
template <class T>
WebResponse<T> Failure(const Engine::Net::HttpResponse& answer) {
    WebResponse<T> response(answer.status);
    response.Error = answer.error.empty() ? std::string("Request failed") : answer.error;
    return response;
}
void GetText(Engine::Net::IHttpClient& client, const std::string& url, std::function<void(WebResponse<std::string>)> callback);
}  // namespace WebRequesterDetail

// GETs through the HTTP client; callbacks run on the main thread. Any answer under 400 is a
// success (204 included); an empty body gives no Value. The typed form reads the body with T's
// nlohmann from_json; a body that is not JSON, or whose members have the wrong JSON types, is a
// failed response with the reader's message, never an exception out of the callback.
// A null callback is not called. Holds only the client.
template <class T>
class WebRequester final : public IWebRequester<T> {
public:
    explicit WebRequester(std::shared_ptr<Engine::Net::IHttpClient> client) : client_(std::move(client)) {}

    void Get(const std::string& url, std::function<void(WebResponse<std::string>)> callback) override {
        WebRequesterDetail::GetText(*client_, url, std::move(callback));
    }

    void Get(const std::string& url, std::function<void(WebResponse<T>)> callback) override {
        client_->Send(Engine::Net::HttpRequest::Get(url), [callback = std::move(callback)](Engine::Net::HttpResponse answer) {
            if (callback) callback(Read(std::move(answer)));
        });
    }

private:
    static WebResponse<T> Read(Engine::Net::HttpResponse answer) {
        if (!answer.isSuccess()) return WebRequesterDetail::Failure<T>(answer);
        WebResponse<T> response(answer.status);
        if (answer.body.empty()) return response;
        try {
            response.Value = nlohmann::json::parse(answer.body).template get<T>();
        } catch (const nlohmann::json::exception& error) {
            response.Error = std::string("Can't read the answer: ") + error.what();
        }
        return response;
    }

    std::shared_ptr<Engine::Net::IHttpClient> client_;
};

// The text requester passes the body on unchanged, even when it is JSON.
template <>
class WebRequester<std::string> final : public IWebRequester<std::string> {
public:
    explicit WebRequester(std::shared_ptr<Engine::Net::IHttpClient> client) : client_(std::move(client)) {}

    void Get(const std::string& url, std::function<void(WebResponse<std::string>)> callback) override {
        WebRequesterDetail::GetText(*client_, url, std::move(callback));
    }

private:
    std::shared_ptr<Engine::Net::IHttpClient> client_;
};

}  // namespace Utils
