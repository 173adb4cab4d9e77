#pragma once

#include "engine/net/HttpClient.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace Analytics::Backend {

// The backend client's own settings, beside the authored QarAuthModel and QarConfigModel.
struct QarClientSettings {
    // Finite limits, so that a server that never answers ends as a network error and the
    // request goes back on the queue.
    std::chrono::milliseconds ConnectTimeout{10'000};
    std::chrono::milliseconds TotalTimeout{30'000};
    // The public-address lookup of the session begin; empty means no lookup.
    std::string PublicAddressUrl;
    // Device and user identifiers appear in log lines only with this on (for debugging).
    bool LogIdentifiers = false;

    // Reads {"connect_timeout_ms", "total_timeout_ms", "public_address_url", "log_identifiers"};
    // every member is optional. A missing file gives the defaults; a file that is not such an
    // object is logged and gives the defaults too.
    [[nodiscard]] static QarClientSettings Load(const std::filesystem::path& file);
};

// The client's HTTP client: completions run on the client's own worker thread, never through
// the main-thread queue, so a worker waiting for an answer never waits for the main thread.
// Certificates are checked (the HTTP client's default).
[[nodiscard]] std::shared_ptr<Engine::Net::HttpClient> MakeQarHttpClient(const QarClientSettings& settings);

}  // namespace Analytics::Backend
