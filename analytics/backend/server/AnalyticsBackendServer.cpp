/*
 * Answers the analytics protocol over HTTP and records routed requests in SQLite. The HTTP library
 * hands a request to Handle, which splits the raw target with RouteTarget, checks the body, stores
 * the arrival and then answers from a script or from the route's own logic. Database guards its
 * connection with its own mutex, while scriptMutex_ guards the scripts and the stopping flag that
 * Hold waits on. Start opens the database before the listener, and Stop ends the listener before
 * it closes the database, because the handlers use db_ without checking it.
 */
#include "analytics/backend/server/AnalyticsBackendServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sqlite3.h>

#include <array>
#include <fstream>
#include <stdexcept>

namespace Analytics::Backend::Server {

namespace {

// One row of the route table. The path holds its parts in the order of these members: the words,
// then the argument, then the three path parameters.
struct RouteShape {
    const char* method;
    std::vector<std::string_view> words;
    bool argument;    // one segment of its own after the words
    bool pathParams;  // device id, user uid and location uid follow
};

// The table is built once, on the first call, and that initialisation is thread-safe, so
// concurrent requests can share it. A new route goes here; unless Handle gets a branch for it, it
// is answered with the plain success body.
const std::vector<RouteShape>& Shapes() {
    static const std::vector<RouteShape> shapes{
        {"POST", {"sessions", "begin"}, true, true},
        {"POST", {"sessions", "end"}, false, true},
        {"POST", {"sessions", "extend"}, false, true},
        {"POST", {"events"}, false, true},
        {"PUT", {"userprops"}, false, true},
        {"GET", {"o", "sdk"}, false, false},
        {"POST", {"purchases"}, false, true},
        {"GET", {"purchases", "count"}, true, true},
        {"POST", {"balances"}, false, true},
        {"POST", {"thirdparty", "appmetrica", "deviceid"}, true, true},
        {"POST", {"crashes"}, false, true},
        {"GET", {"ip"}, false, false},
    };
    return shapes;
}

// Gives -1 for a character that is not a hex digit, which Decode takes as a malformed escape.
int HexValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes percent escapes in one segment: "%2F" becomes 2 * 16 + 15 = 47, the "/" character. A "+"
// stays a plus, and a broken escape makes the whole segment absent.
std::optional<std::string> Decode(std::string_view segment) {
    std::string decoded;
    for (std::size_t i = 0; i < segment.size(); ++i) {
        if (segment[i] != '%') {
            decoded += segment[i];
            continue;
        }
        // Two characters must follow the "%". In "a%4" it stands at index 1, and 1 + 2 is not
        // below the size 3, so the segment is refused; "a%41" passes.
        if (i + 2 >= segment.size()) return std::nullopt;
        const int high = HexValue(segment[i + 1]);
        const int low = HexValue(segment[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

// The system clock can be set back, so these times need not rise from one arrival to the next;
// Select orders by Id instead.
std::int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::optional<RoutedTarget> RouteTarget(std::string_view method, std::string_view target) noexcept {
    // The function is noexcept, so an exception leaving it, such as a failed allocation, would end
    // the process. Here it becomes an absent route.
    try {
        const auto question = target.find('?');
        const std::string_view path = target.substr(0, question);
        const std::string_view query = question == std::string_view::npos ? std::string_view() : target.substr(question + 1);
        if (!path.starts_with('/')) return std::nullopt;
        std::vector<std::string_view> raw;
        // Starts after the leading slash. "/events/D/-/-" gives four segments; a trailing slash
        // adds an empty one, so "/ip/" has two and matches no shape.
        std::size_t start = 1;
        for (;;) {
            const auto slash = path.find('/', start);
            raw.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
            if (slash == std::string_view::npos) break;
            start = slash + 1;
        }
        for (const RouteShape& shape : Shapes()) {
            if (method != shape.method) continue;
            // The segment count must match exactly: a session begin needs 2 words + 1 argument + 3
            // path parameters = 6.
            const std::size_t count = shape.words.size() + (shape.argument ? 1 : 0) + (shape.pathParams ? 3 : 0);
            if (raw.size() != count) continue;
            bool match = true;
            // Words are compared undecoded, so a route word written with escapes does not match.
            for (std::size_t i = 0; i < shape.words.size() && match; ++i) match = raw[i] == shape.words[i];
            if (!match) continue;
            std::vector<std::string> values;
            for (std::size_t i = shape.words.size(); i < raw.size(); ++i) {
                auto decoded = Decode(raw[i]);
                // The shape has already matched here, so a malformed escape ends the routing
                // instead of trying further shapes.
                if (!decoded) return std::nullopt;
                values.push_back(std::move(*decoded));
            }
            RoutedTarget routed;
            for (const auto word : shape.words) routed.Route += (routed.Route.empty() ? "" : "/") + std::string(word);
            std::size_t next = 0;
            // The values are taken in path order, so the argument must be read before the device
            // id.
            if (shape.argument) routed.Argument = values[next++];
            if (shape.pathParams) {
                routed.DeviceId = values[next++];
                routed.UserUid = values[next++];
                routed.LocationUid = values[next++];
            }
            // Only routes without path values keep their query, and it stays undecoded. For the
            // others it survives just in the stored Target.
            if (!shape.argument && !shape.pathParams) routed.Argument = std::string(query);
            return routed;
        }
        return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

BackendServerSettings BackendServerSettings::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("[AnalyticsBackendServer] Can't read {}", file.string()));
    BackendServerSettings settings;
    try {
        // Parse errors and wrong member types also derive from std::exception, so the catch below
        // turns them into one runtime_error that names the file.
        const auto json = nlohmann::json::parse(stream);
        if (!json.is_object()) throw std::invalid_argument("not a JSON object");
        if (json.contains("host")) settings.Host = json.at("host").get<std::string>();
        if (json.contains("port")) settings.Port = json.at("port").get<int>();
        if (json.contains("database")) settings.Database = json.at("database").get<std::string>();
        if (json.contains("remote_config")) settings.RemoteConfig = json.at("remote_config");
        if (settings.Port < 0 || settings.Port > 65535) throw std::invalid_argument("the port is out of range");
        if (!settings.RemoteConfig.is_object()) throw std::invalid_argument("remote_config is not an object");
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("[AnalyticsBackendServer] Can't use {}: {}", file.string(), error.what()));
    }
    // This applies to the default name as well: settings in "conf/server.json" without a database
    // member give "conf/analytics-server.db".
    if (settings.Database.is_relative()) settings.Database = file.parent_path() / settings.Database;
    return settings;
}

// The server's SQLite file, one connection behind one lock; every value a bound parameter.
struct AnalyticsBackendServer::Database {
    std::mutex mutex;
    sqlite3* db = nullptr;

    explicit Database(const std::filesystem::path& file) {
        if (file.has_parent_path()) {
            // A folder that can't be made is not reported here; opening the file below then fails
            // and gives the reason.
            std::error_code ignored;
            std::filesystem::create_directories(file.parent_path(), ignored);
        }
        // NOMUTEX turns off SQLite's own locking of the connection, so methods reached from
        // several threads must hold the mutex above. The constructor needs no lock, as no other
        // thread has the object yet.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
            // SQLite usually gives a handle even when opening fails, and it must be closed. The
            // reason is copied first because the message belongs to that handle.
            sqlite3_close(db);
            throw std::runtime_error(fmt::format("[AnalyticsBackendServer] Can't open {}: {}", file.string(), reason));
        }
        // Waits up to two seconds for a lock held by another connection to the file before a
        // statement fails as busy.
        sqlite3_busy_timeout(db, 2000);
        Execute("PRAGMA journal_mode=WAL");
        // With write-ahead logging, this level may lose the latest commits on a power cut but
        // keeps the file consistent, and it syncs less often.
        Execute("PRAGMA synchronous=NORMAL");
        Execute("CREATE TABLE IF NOT EXISTS Arrivals (Id INTEGER PRIMARY KEY AUTOINCREMENT, ReceivedAt INTEGER NOT NULL, "
                "Method TEXT NOT NULL, Route TEXT NOT NULL, Target TEXT NOT NULL, DeviceId TEXT, UserUid TEXT, "
                "LocationUid TEXT, Argument TEXT, Body TEXT)");
        // The UNIQUE constraint here and on Address is what makes INSERT OR IGNORE skip a known
        // value, which UidOf relies on.
        Execute("CREATE TABLE IF NOT EXISTS Users (UserUid INTEGER PRIMARY KEY AUTOINCREMENT, DeviceId TEXT NOT NULL UNIQUE)");
        Execute("CREATE TABLE IF NOT EXISTS Locations (LocationUid INTEGER PRIMARY KEY AUTOINCREMENT, Address TEXT NOT NULL UNIQUE)");
    }
    ~Database() { sqlite3_close_v2(db); }

    // For fixed SQL without values; anything that carries request data goes through Statement and
    // its bound parameters.
    void Execute(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string reason = error ? error : "unknown error";
            sqlite3_free(error);
            throw std::runtime_error("[AnalyticsBackendServer] " + reason);
        }
    }

    // Owns one prepared statement and finalizes it on leaving scope, also when an exception
    // passes. It is not copyable, since two owners would finalize the same handle.
    struct Statement {
        sqlite3_stmt* raw = nullptr;
        Statement(sqlite3* db, const char* sql) {
            if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
                throw std::runtime_error(std::string("[AnalyticsBackendServer] ") + sqlite3_errmsg(db));
        }
        ~Statement() { sqlite3_finalize(raw); }
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        // Parameter indexes start at 1, while those of Column start at 0. SQLITE_TRANSIENT makes
        // SQLite copy the text, so the string need not outlive the call.
        void Text(int index, const std::string& value) {
            sqlite3_bind_text(raw, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        }
        int Step() { return sqlite3_step(raw); }
        // A NULL column reads as an empty string. The text is fetched before its byte count, so
        // the count is that of the UTF-8 form, and embedded zero bytes are kept.
        std::string Column(int index) {
            const auto* text = sqlite3_column_text(raw, index);
            return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(raw, index)))
                        : std::string();
        }
    };

    void Store(const Arrival& arrival) {
        std::lock_guard lock(mutex);
        Statement insert(db,
                         "INSERT INTO Arrivals (ReceivedAt, Method, Route, Target, DeviceId, UserUid, LocationUid, Argument, Body) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        sqlite3_bind_int64(insert.raw, 1, arrival.ReceivedAt);
        insert.Text(2, arrival.Method);
        insert.Text(3, arrival.Route);
        insert.Text(4, arrival.Target);
        insert.Text(5, arrival.DeviceId);
        insert.Text(6, arrival.UserUid);
        insert.Text(7, arrival.LocationUid);
        insert.Text(8, arrival.Argument);
        insert.Text(9, arrival.Body);
        if (insert.Step() != SQLITE_DONE) throw std::runtime_error(std::string("[AnalyticsBackendServer] ") + sqlite3_errmsg(db));
    }

    // The uid of `value` in a table of (uid, unique text), made on first sight.
    std::int64_t UidOf(const char* insertSql, const char* selectSql, const std::string& value) {
        // One hold of the lock covers both statements. The insert does nothing for a known value,
        // so the uid is read back by a select, which works for new and known values alike; the
        // last inserted row id would not.
        std::lock_guard lock(mutex);
        Statement insert(db, insertSql);
        insert.Text(1, value);
        insert.Step();
        Statement select(db, selectSql);
        select.Text(1, value);
        if (select.Step() != SQLITE_ROW) throw std::runtime_error(std::string("[AnalyticsBackendServer] ") + sqlite3_errmsg(db));
        return sqlite3_column_int64(select.raw, 0);
    }

    // Counts stored arrivals, not distinct purchases: one sent twice counts as two, and the
    // purchases of all devices are added together.
    std::int64_t PurchaseCount(const std::string& productId) {
        std::lock_guard lock(mutex);
        Statement count(db,
                        "SELECT COUNT(*) FROM Arrivals WHERE Route = 'purchases' AND json_valid(Body) "
                        "AND json_extract(Body, '$.pid') = ?1");
        count.Text(1, productId);
        return count.Step() == SQLITE_ROW ? sqlite3_column_int64(count.raw, 0) : 0;
    }

    // Returns copies in the order of storing, so the caller can use them after the lock is
    // released.
    std::vector<Arrival> Select(const std::string& route) {
        std::lock_guard lock(mutex);
        Statement select(db,
                         "SELECT Id, ReceivedAt, Method, Route, Target, DeviceId, UserUid, LocationUid, Argument, Body "
                         "FROM Arrivals WHERE ?1 = '' OR Route = ?1 ORDER BY Id");
        select.Text(1, route);
        std::vector<Arrival> arrivals;
        while (select.Step() == SQLITE_ROW) {
            Arrival arrival;
            arrival.Id = sqlite3_column_int64(select.raw, 0);
            arrival.ReceivedAt = sqlite3_column_int64(select.raw, 1);
            arrival.Method = select.Column(2);
            arrival.Route = select.Column(3);
            arrival.Target = select.Column(4);
            arrival.DeviceId = select.Column(5);
            arrival.UserUid = select.Column(6);
            arrival.LocationUid = select.Column(7);
            arrival.Argument = select.Column(8);
            arrival.Body = select.Column(9);
            arrivals.push_back(std::move(arrival));
        }
        return arrivals;
    }
};

AnalyticsBackendServer::AnalyticsBackendServer(BackendServerSettings settings) : settings_(std::move(settings)) {}

// Joins the listener through Stop; destroying a thread that is still joinable would end the
// process.
AnalyticsBackendServer::~AnalyticsBackendServer() { Stop(); }

int AnalyticsBackendServer::Start() {
    // A second Start while running changes nothing and gives the port already in use.
    if (http_) return port_;
    db_ = std::make_unique<Database>(settings_.Database);
    http_ = std::make_unique<httplib::Server>();
    // The limit is 4 * 1024 * 1024 = 4,194,304 bytes; the library refuses a larger body before the
    // handler sees it.
    http_->set_payload_max_length(4 * 1024 * 1024);
    // An answer goes out as headers and body in two writes; without this the body waits for
    // the client's delayed acknowledgement on every request.
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_max_count(1000);
    // Runs on the library's worker threads, several at a time, so what it reaches through this
    // must be locked or stay unchanged while the server runs.
    const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        int status = 200;
        std::string answer;
        std::string contentType = "application/json";
        try {
            Handle(req.method, req.target, req.remote_addr, req.body, status, answer, contentType);
        } catch (const std::exception& error) {
            status = 500;
            answer = nlohmann::json{{"error", error.what()}}.dump();
        }
        res.status = status;
        res.set_content(answer, contentType.c_str());
    };
    // The library decodes the path before it routes, so every target comes here and is split raw.
    const char* everything = R"([\s\S]*)";
    // Unlike a dot, this pattern also matches line breaks, which a decoded path may contain. A
    // shape with a method other than these three would need its own registration.
    http_->Get(everything, handler);
    http_->Post(everything, handler);
    http_->Put(everything, handler);
    port_ = settings_.Port == 0 ? http_->bind_to_any_port(settings_.Host.c_str())
                                : (http_->bind_to_port(settings_.Host.c_str(), settings_.Port) ? settings_.Port : -1);
    if (port_ <= 0) {
        // Clearing both pointers leaves the object as before Start, so a later call can try again.
        http_.reset();
        db_.reset();
        port_ = 0;
        throw std::runtime_error(fmt::format("[AnalyticsBackendServer] Can't listen on {}:{}", settings_.Host, settings_.Port));
    }
    {
        std::lock_guard lock(scriptMutex_);
        // Reset for a start after a Stop; left set, it would make Hold return at once and scripted
        // delays would have no effect.
        stopping_ = false;
    }
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // Until the accept loop runs, a stop would be lost.
    while (!http_->is_running()) std::this_thread::yield();
    return port_;
}

void AnalyticsBackendServer::Wait() {
    if (listener_.joinable()) listener_.join();
}

// Does nothing when the server is not running, so an explicit Stop followed by the destructor is
// fine.
void AnalyticsBackendServer::Stop() {
    if (!http_) return;
    {
        std::lock_guard lock(scriptMutex_);
        // Set under the mutex so that Hold can't check the flag, miss the notification and then
        // sleep for its full delay.
        stopping_ = true;
    }
    stopCv_.notify_all();
    http_->stop();
    // The listening call returns after the workers have finished, so the join must come before the
    // server and the database are released.
    if (listener_.joinable()) listener_.join();
    http_.reset();
    db_.reset();
}

// Uses the bound port, not the configured one, which may be 0; the result is therefore useful only
// after Start.
std::string AnalyticsBackendServer::Url() const { return fmt::format("http://{}:{}/", settings_.Host, port_); }

// Replaces an earlier script of the same route. It serves request after request until it is
// replaced or ClearScripts is called.
void AnalyticsBackendServer::Script(const std::string& route, ScriptedAnswer answer) {
    std::lock_guard lock(scriptMutex_);
    scripts_[route] = std::move(answer);
}

void AnalyticsBackendServer::ClearScripts() {
    std::lock_guard lock(scriptMutex_);
    scripts_.clear();
}

std::vector<Arrival> AnalyticsBackendServer::Arrivals(const std::string& route) {
    if (!db_) return {};
    return db_->Select(route);
}

// Returns a copy, so the lock is free again before Handle starts a delay.
std::optional<ScriptedAnswer> AnalyticsBackendServer::ScriptFor(const std::string& route) {
    std::lock_guard lock(scriptMutex_);
    const auto found = scripts_.find(route);
    if (found == scripts_.end()) return std::nullopt;
    return found->second;
}

// The wait releases the mutex while it sleeps, so other requests and script changes go on during a
// held answer.
void AnalyticsBackendServer::Hold(std::chrono::milliseconds delay) {
    std::unique_lock lock(scriptMutex_);
    stopCv_.wait_for(lock, delay, [this] { return stopping_; });
}

void AnalyticsBackendServer::Handle(const std::string& method, const std::string& target, const std::string& remoteAddress,
                                    const std::string& body, int& status, std::string& answer, std::string& contentType) {
    const auto routed = RouteTarget(method, target);
    if (!routed) {
        status = 404;
        answer = R"({"error":"No such route"})";
        return;
    }
    const bool hasBody = method != "GET";
    // An empty body is not valid JSON either, so a POST or PUT without one gets 400. Requests
    // refused here or for their route are not stored.
    if (hasBody && !nlohmann::json::accept(body)) {
        status = 400;
        answer = R"({"error":"The body is not JSON"})";
        return;
    }
    Arrival arrival;
    arrival.ReceivedAt = NowMilliseconds();
    arrival.Method = method;
    arrival.Route = routed->Route;
    arrival.Target = target;
    arrival.DeviceId = routed->DeviceId;
    arrival.UserUid = routed->UserUid;
    arrival.LocationUid = routed->LocationUid;
    arrival.Argument = routed->Argument;
    arrival.Body = body;
    db_->Store(arrival);

    // A script replaces the route's own work as well as its answer: a scripted session begin
    // creates no user or location.
    if (const auto script = ScriptFor(routed->Route)) {
        if (script->Delay.count() > 0) Hold(script->Delay);
        status = script->Status;
        answer = script->Body;
        contentType = script->ContentType;
        return;
    }

    status = 200;
    if (routed->Route == "sessions/begin") {
        // A client that doesn't know its public address sends "-", and the connection's address
        // stands in for it.
        const std::string address = routed->Argument == "-" || routed->Argument.empty() ? remoteAddress : routed->Argument;
        const auto user = db_->UidOf("INSERT OR IGNORE INTO Users (DeviceId) VALUES (?1)",
                                     "SELECT UserUid FROM Users WHERE DeviceId = ?1", routed->DeviceId);
        const auto location = db_->UidOf("INSERT OR IGNORE INTO Locations (Address) VALUES (?1)",
                                         "SELECT LocationUid FROM Locations WHERE Address = ?1", address);
        // The ordered type keeps user_uid first; the plain one would sort the keys and put
        // location_uid before it.
        answer = nlohmann::ordered_json{{"user_uid", user}, {"location_uid", location}}.dump();
    } else if (routed->Route == "o/sdk") {
        answer = settings_.RemoteConfig.dump();
    } else if (routed->Route == "purchases/count") {
        contentType = "text/plain";
        answer = std::to_string(db_->PurchaseCount(routed->Argument));
    } else if (routed->Route == "ip") {
        contentType = "text/plain";
        answer = remoteAddress;
    } else {
        answer = R"({"result":"Success"})";
    }
}

}  // namespace Analytics::Backend::Server
