/*
 * Turns a JSON settings file into a checked settings object and builds the HTTP client that works
 * under its time limits. Load takes the whole file or nothing: members overwrite their defaults
 * one by one, and a single bad value drops those already read. MakeQarHttpClient takes only the
 * two time-outs from the result.
 */
#include "analytics/backend/QarClientSettings.h"

#include "analytics/backend/QarUtils.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Analytics::Backend {

QarClientSettings QarClientSettings::Load(const std::filesystem::path& file) {
    QarClientSettings settings;
    std::ifstream stream(file);
    if (!stream) return settings;
    try {
        const auto json = nlohmann::json::parse(stream);
        if (!json.is_object()) throw std::invalid_argument("not a JSON object");
        if (json.contains("server_url")) settings.Auth.ServerUrl = json.at("server_url").get<std::string>();
        // An empty URL passes, so a file without a server_url can still set the other members.
        if (!settings.Auth.ServerUrl.empty() && !IsAllowedServerUrl(settings.Auth.ServerUrl))
            throw std::invalid_argument("the server URL must use https (plain http only on a loopback address)");
        if (json.contains("connect_timeout_ms"))
            settings.ConnectTimeout = std::chrono::milliseconds(json.at("connect_timeout_ms").get<std::int64_t>());
        if (json.contains("total_timeout_ms"))
            settings.TotalTimeout = std::chrono::milliseconds(json.at("total_timeout_ms").get<std::int64_t>());
        if (json.contains("public_address_url")) settings.PublicAddressUrl = json.at("public_address_url").get<std::string>();
        if (json.contains("log_identifiers")) settings.LogIdentifiers = json.at("log_identifiers").get<bool>();
        // Tested after both reads, so the defaults are covered too; 0 or a negative number throws.
        if (settings.ConnectTimeout.count() <= 0 || settings.TotalTimeout.count() <= 0)
            throw std::invalid_argument("time-outs must be positive");
    } catch (const std::exception& error) {
        Engine::Core::Log::Error(std::string("[QarClientSettings] Can't read the settings, using the defaults: ") + error.what());
        // A fresh object, because settings may already hold some of the file's values.
        return QarClientSettings{};
    }
    return settings;
}

std::shared_ptr<Engine::Net::HttpClient> MakeQarHttpClient(const QarClientSettings& settings) {
    Engine::Net::HttpClientOptions options;
    options.connectTimeout = settings.ConnectTimeout;
    options.totalTimeout = settings.TotalTimeout;
    // The lambda calls the completion on the spot, on the thread that hands it over.
    return std::make_shared<Engine::Net::HttpClient>([](std::function<void()> completion) { completion(); }, options);
}

}  // namespace Analytics::Backend
