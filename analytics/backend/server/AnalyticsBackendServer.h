#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct sqlite3;

namespace httplib {
class Server;
}

namespace Analytics::Backend::Server {

struct BackendServerSettings {
    std::string Host = "127.0.0.1";
    // 0 takes any free port.
    int Port = 8085;
    std::filesystem::path Database = "analytics-server.db";
    // The remote configuration answered to "o/sdk".
    nlohmann::json RemoteConfig = nlohmann::json::object();

    // Reads {"host", "port", "database", "remote_config"}, each optional; a relative database
    // path is taken from the settings file's folder. Throws std::runtime_error on a file that
    // cannot be read or is not such an object.
    [[nodiscard]] static BackendServerSettings Load(const std::filesystem::path& file);
};

// A request target split into its route and segments, each segment decoded on its own so an
// escaped "/" or "?" in a value stays inside it.
struct RoutedTarget {
    // "sessions/begin", "events", "purchases/count", "o/sdk", "ip", ...
    std::string Route;
    // The route's own value: the public address of a begin, the product id of a count, the
    // third-party id; the raw query of "o/sdk".
    std::string Argument;
    std::string DeviceId, UserUid, LocationUid;
};

// Routes a raw request target ("/events/D/-/-"); absent when no route of that method and shape
// exists or an escape is malformed. Takes outside input: never throws.
[[nodiscard]] std::optional<RoutedTarget> RouteTarget(std::string_view method, std::string_view target) noexcept;

// What a test wants a route to answer instead of its own answer. The arrival is stored first.
struct ScriptedAnswer {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    // How long to hold the answer (released early when the server stops).
    std::chrono::milliseconds Delay{0};
};

struct Arrival {
    std::int64_t Id = 0;
    std::int64_t ReceivedAt = 0;  // UTC milliseconds
    std::string Method, Route, Target, DeviceId, UserUid, LocationUid, Argument, Body;
};

// The analytics backend: serves every route of the client's protocol, stores every arrival as
// it comes (delivery is at least once, so a request sent again is kept twice), answers a
// session begin with {"user_uid", "location_uid"} (one user per device id, one location per
// public address), the remote configuration, purchase counts and the caller's public address.
// Storage is one SQLite file; the listener runs on a thread of its own.
class AnalyticsBackendServer {
public:
    explicit AnalyticsBackendServer(BackendServerSettings settings);
    ~AnalyticsBackendServer();
    AnalyticsBackendServer(const AnalyticsBackendServer&) = delete;  // owns a listener and a database
    AnalyticsBackendServer& operator=(const AnalyticsBackendServer&) = delete;

    // Opens the database, binds and starts listening; returns the port. Throws std::runtime_error
    // when the database cannot be opened or the address cannot be bound.
    int Start();
    // Blocks until Stop (from another thread or a signal handler's thread).
    void Wait();
    void Stop();

    [[nodiscard]] int Port() const noexcept { return port_; }
    // "http://127.0.0.1:<port>/"
    [[nodiscard]] std::string Url() const;

    void Script(const std::string& route, ScriptedAnswer answer);
    void ClearScripts();

    [[nodiscard]] std::vector<Arrival> Arrivals(const std::string& route = {});

private:
    struct Database;
    void Handle(const std::string& method, const std::string& target, const std::string& remoteAddress, const std::string& body,
                int& status, std::string& answer, std::string& contentType);
    [[nodiscard]] std::optional<ScriptedAnswer> ScriptFor(const std::string& route);
    void Hold(std::chrono::milliseconds delay);

    BackendServerSettings settings_;
    std::unique_ptr<Database> db_;
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
    int port_ = 0;

    std::mutex scriptMutex_;
    std::map<std::string, ScriptedAnswer> scripts_;
    std::condition_variable stopCv_;
    bool stopping_ = false;
};

}  // namespace Analytics::Backend::Server
