#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"
#include "tools/FrameStep.h"
#include "tools/spreadsheet/SpreadsheetSettings.h"

namespace Engine::Core {
class Engine;
}

namespace Plugins::Extensions::SpreadsheetUtil {

// Posts forms to the spreadsheet service and hands the answer's text to a callback, as a step
// that runs once per frame on the main thread. A request that has not completed when the
// settings' time-out has passed on the real-time clock is aborted and reported as an error
// ("Connection error after <s> seconds: Time out <s>"), never as a success with a partial body.
// Each request runs on a client of its own, so that aborting it ends the exchange at once.
// A connection serves one request at a time: a caller starts the next after the previous one
// has completed. (Each step keeps its own request, so overlapping steps never mix answers.)
class SpreadsheetConnection {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    using Callback = std::function<void(const std::string&)>;
    // Seconds since the app started, unaffected by the game's time scale.
    using Clock = std::function<double()>;

    // The real-time clock and the main-thread queue of the engine, which outlives the connection.
    SpreadsheetConnection(SpreadsheetSettings settings, Engine::Core::Engine& engine);
    // Answers reach the main thread through dispatch, which must outlive the connection's steps.
    SpreadsheetConnection(SpreadsheetSettings settings, Clock clock, Engine::Net::HttpClient::Dispatch dispatch);

    // The step that appends "ssid" and "pass" to the form, posts it URL-encoded to the settings'
    // address and waits for the answer. Without an error the callback receives the body; with one
    // the error receives "Connection error after <s> seconds: <error> <s>". A missing callback is
    // skipped. The post goes out at the step's first MoveNext.
    [[nodiscard]] std::shared_ptr<Tools::IFrameStep> Create(Form form, Callback callback, Callback error);

    // True while the latest request of this connection has been made and not yet completed.
    [[nodiscard]] bool IsBusy() const;

    // "name=value" pairs joined by "&", in the form's order, each part form-escaped.
    [[nodiscard]] static std::string EncodeForm(const Form& form);

    class Request;

private:
    SpreadsheetSettings _settings;
    Clock _clock;
    Engine::Net::HttpClient::Dispatch _dispatch;
    std::weak_ptr<Request> _request;
};

}  // namespace Plugins::Extensions::SpreadsheetUtil
