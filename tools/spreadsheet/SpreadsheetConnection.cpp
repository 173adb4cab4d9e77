#include "tools/spreadsheet/SpreadsheetConnection.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/rx/MainThreadScheduler.h"

namespace Plugins::Extensions::SpreadsheetUtil {

namespace {

// Tables are larger than the client's usual answers.
constexpr std::size_t MaxTableBytes = 16 * 1024 * 1024;

// The transport's own limit stays behind the step's, so the step's time-out is what a caller
// sees; it still ends an exchange whose frames have stopped.
Engine::Net::HttpClientOptions OptionsFor(float timeoutSeconds) {
    Engine::Net::HttpClientOptions options;
    const double seconds = std::clamp(static_cast<double>(timeoutSeconds) + 5.0, 1.0, 24.0 * 3600.0);
    options.totalTimeout = std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000.0));
    options.maxResponseBytes = MaxTableBytes;
    return options;
}

}  // namespace

// One form post in flight, and the step that waits for it. The answer arrives in the inbox on the
// main thread; aborting drops the client (which abandons the exchange) and the inbox (so an answer
// already queued for the main thread finds nobody).
class SpreadsheetConnection::Request final : public Tools::IFrameStep {
public:
    Request(const SpreadsheetSettings& settings, Form form, Clock clock, Engine::Net::HttpClient::Dispatch dispatch,
            Callback callback, Callback error)
        : _url(settings.Url),
          _timeout(settings.Timeout),
          _form(std::move(form)),
          _clock(std::move(clock)),
          _dispatch(std::move(dispatch)),
          _callback(std::move(callback)),
          _error(std::move(error)) {}

    [[nodiscard]] bool InFlight() const noexcept { return _client != nullptr; }

    bool MoveNext() override {
        if (_ended) return false;
        if (!_client) Send();
        if (_inbox->has_value()) return Complete(std::move(**_inbox));
        const float elapsed = Elapsed();
        if (elapsed < _timeout) return true;
        Engine::Core::Log::Message(fmt::format("[SpreadsheetConnection] Time out: {}", elapsed));
        Abort();
        Engine::Net::HttpResponse timedOut;
        timedOut.error = "Time out";
        return Complete(std::move(timedOut));
    }

private:
    void Send() {
        _client = std::make_unique<Engine::Net::HttpClient>(_dispatch, OptionsFor(_timeout));
        Engine::Net::HttpRequest request{Engine::Net::HttpMethod::Post, _url,
                                         {{"Content-Type", "application/x-www-form-urlencoded"}}, EncodeForm(_form)};
        _start = _clock();
        _client->Send(std::move(request), [inbox = std::weak_ptr(_inbox)](Engine::Net::HttpResponse answer) {
            if (auto held = inbox.lock()) *held = std::move(answer);
        });
    }

    void Abort() {
        _client.reset();
        _inbox = std::make_shared<std::optional<Engine::Net::HttpResponse>>();
    }

    [[nodiscard]] float Elapsed() const { return static_cast<float>(_clock() - _start); }

    // Takes the answer by value: it may live in the inbox that Abort lets go.
    bool Complete(Engine::Net::HttpResponse answer) {
        _ended = true;
        const float elapsed = Elapsed();
        // Callbacks may start the next request; this one is over before they run.
        Abort();
        if (answer.isSuccess()) {
            if (_callback) _callback(answer.body);
        } else if (_error) {
            _error(fmt::format("Connection error after {} seconds: {} {}", elapsed, answer.error, elapsed));
        }
        return false;
    }

    std::string _url;
    float _timeout;
    Form _form;
    Clock _clock;
    Engine::Net::HttpClient::Dispatch _dispatch;
    Callback _callback;
    Callback _error;
    std::unique_ptr<Engine::Net::HttpClient> _client;
    std::shared_ptr<std::optional<Engine::Net::HttpResponse>> _inbox =
        std::make_shared<std::optional<Engine::Net::HttpResponse>>();
    double _start = 0.0;
    bool _ended = false;
};

SpreadsheetConnection::SpreadsheetConnection(SpreadsheetSettings settings, Engine::Core::Engine& engine)
    : SpreadsheetConnection(
          std::move(settings), [&engine] { return engine.time().realtimeSinceStartup(); },
          [&engine](std::function<void()> action) { engine.scheduler().Post(std::move(action)); }) {}

SpreadsheetConnection::SpreadsheetConnection(SpreadsheetSettings settings, Clock clock,
                                             Engine::Net::HttpClient::Dispatch dispatch)
    : _settings(std::move(settings)), _clock(std::move(clock)), _dispatch(std::move(dispatch)) {}

std::shared_ptr<Tools::IFrameStep> SpreadsheetConnection::Create(Form form, Callback callback, Callback error) {
    form.emplace_back("ssid", _settings.Spreadsheet);
    form.emplace_back("pass", _settings.Password);
    auto request = std::make_shared<Request>(_settings, std::move(form), _clock, _dispatch, std::move(callback),
                                             std::move(error));
    _request = request;
    return request;
}

bool SpreadsheetConnection::IsBusy() const {
    const auto request = _request.lock();
    return request && request->InFlight();
}

std::string SpreadsheetConnection::EncodeForm(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += Engine::Core::Application::EscapeURL(name);
        body += '=';
        body += Engine::Core::Application::EscapeURL(value);
    }
    return body;
}

}  // namespace Plugins::Extensions::SpreadsheetUtil
