#pragma once

#include "analytics/backend/QarModels.h"

#include "engine/net/HttpClient.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace Analytics::Backend {

// The backend client's own settings, beside the authored QarAuthModel and QarConfigModel.
struct QarClientSettings {
    // The backend's address. Only https, or plain http on a loopback address, is taken.
    QarAuthModel Auth;
    // Finite limits, so that a server that never answers ends as a network error and the
    // request goes back on the queue.
    std::chrono::milliseconds ConnectTimeout{10'000};
    std::chrono::milliseconds TotalTimeout{30'000};
    // The public-address lookup of the session begin; empty means no lookup.
    std::string PublicAddressUrl;
    // Device and user identifiers appear in log lines only with this on (for debugging).
    bool LogIdentifiers = false;

    // Reads {"server_url", "connect_timeout_ms", "total_timeout_ms", "public_address_url",
    // "log_identifiers"}; every member is optional. A missing file gives the defaults; a file
    // that is not such an object, or names a server URL that is not allowed, is logged and gives
    // the defaults (an empty server URL, which the client refuses at start).
    [[nodiscard]] static QarClientSettings Load(const std::filesystem::path& file);
};

// The client's HTTP client: completions run on the client's own worker thread, never through
// the main-thread queue, so a worker waiting for an answer never waits for the main thread.
// Certificates are checked (the HTTP client's default).
[[nodiscard]] std::shared_ptr<Engine::Net::HttpClient> MakeQarHttpClient(const QarClientSettings& settings);

}  // namespace Analytics::Backend
