/*
 * Builds the client side of the backend tests and the servers it talks to. A ClientFixture stacks
 * database, request repository, HTTP client and helper in that order and takes them down before
 * the server stops. All URLs are read through Identity, so a test can move a running client to
 * another address without rebuilding it. Call and Replay start work on the helper and wait for its
 * end under the watchdog.
 */
#include "tests/analytics/backend/BackendFixtures.h"

#include "tests/support/LoopbackPorts.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace BackendTest {

using namespace Analytics::Backend;

int DeadPort() { return TestSupport::PortWithNobodyListening(); }

SilentListener::SilentListener() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system picks a free one at bind. getsockname then reads
    // back which one it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(socket_, 64), 0);
    EXPECT_EQ(::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length), 0);
    port_ = ntohs(address.sin_port);
    // Started last, because the loop uses the socket at once and needs it bound and listening.
    thread_ = std::thread([this] {
        while (!stopping_) {
            pollfd ready{socket_, POLLIN, 0};
            // Waits at most 50 ms, so the stop flag is looked at regularly. A plain blocking
            // accept would never return without a client, and the destructor would hang in join.
            if (::poll(&ready, 1, 50) <= 0) continue;
            const int connection = ::accept(socket_, nullptr, nullptr);
            if (connection < 0) continue;
            // Counted before the close, so a client that sees its connection end finds it already
            // included.
            ++accepted_;
            ::close(connection);
        }
    });
}

SilentListener::~SilentListener() {
    // The flag ends the loop and join waits for it. Only then may the socket be closed, since the
    // thread polls it until the end.
    stopping_ = true;
    thread_.join();
    ::close(socket_);
}

QarUtilsSources Identity::Sources() {
    // Each source locks for one read and returns a copy, so other threads may read while a test
    // changes the values. The sources keep a pointer to this Identity, which must outlive
    // everything built from them.
    return {[this] {
                std::lock_guard lock(mutex);
                return serverUrl;
            },
            [this] {
                std::lock_guard lock(mutex);
                return deviceId;
            },
            [this] {
                std::lock_guard lock(mutex);
                return user;
            },
            [] { return std::string("unique-device"); }};
}

void Identity::SetServerUrl(std::string url) {
    std::lock_guard lock(mutex);
    serverUrl = std::move(url);
}

void Identity::SetUser(UserParams value) {
    std::lock_guard lock(mutex);
    user = value;
}

ClientFixture::ClientFixture(int storedRequestLimit, std::chrono::milliseconds totalTimeout) {
    // The time-outs must be in place before BuildClient, which creates the HTTP client from these
    // settings.
    settings.ConnectTimeout = 1000ms;
    settings.TotalTimeout = totalTimeout;
    BuildClient(storedRequestLimit);
}

ClientFixture::~ClientFixture() {
    DropClient();
    StopServer();
}

void ClientFixture::StartServer() {
    Server::BackendServerSettings serverSettings;
    serverSettings.Port = serverPort;  // the same port again after a stop
    serverSettings.Database = folder.path() / "server" / "arrivals.db";
    server = std::make_unique<Server::AnalyticsBackendServer>(serverSettings);
    // On the first start the port is 0 and Start returns the one really in use. Keeping it lets a
    // later start come back at the address the client already knows.
    serverPort = server->Start();
    identity.SetServerUrl(server->Url());
}

void ClientFixture::StopServer() {
    if (server) server->Stop();
}

void ClientFixture::PointAt(int port) { identity.SetServerUrl("http://127.0.0.1:" + std::to_string(port) + "/"); }

// Both the queue and the helper depend on what is built before them: the database is opened before
// the repository initialises, and the helper takes the finished repository and client.
void ClientFixture::BuildClient(int storedRequestLimit) {
    db = QarDocDbHelper::BuildDatabase(folder.path() / "data", 4);
    db->Open();
    repo = std::make_shared<RequestRepository>(std::make_shared<Dao<RequestEntity>>(db, EntityType::Requests));
    repo->Initialize();
    client = MakeQarHttpClient(settings);
    QarConfigModel config;
    config.StoredRequestLimit = storedRequestLimit;
    helper = std::make_shared<RequestQarHelper>(config, std::make_shared<QarUtils>(identity.Sources()), repo, client, main.Dispatch());
}

void ClientFixture::DropClient() {
    // Gives up only the fixture's own reference, as the helper was handed one too. The database is
    // closed after helper and repository have been let go.
    client.reset();
    helper.reset();
    repo.reset();
    if (db) db->Close();
    db.reset();
}

void ClientFixture::Restart(int storedRequestLimit) {
    // The old database has to be closed first, because the new one opens the same folder. That
    // folder is what carries queued requests across the restart.
    DropClient();
    BuildClient(storedRequestLimit);
}

std::string ClientFixture::Endpoint(const std::string& word) {
    QarUtils utils(identity.Sources());
    if (word == "sessions") return utils.GetSessionInputUrl();
    if (word == "events") return utils.GetEventInputUrl();
    if (word == "purchases") return utils.GetPurchaseInputUrl();
    if (word == "userprops") return utils.GetUserDetailsInputUrl();
    if (word == "crashes") return utils.GetCrushInputUrl();
    // Reached by every word not listed above, so a misspelt one gives the balance URL and no
    // error.
    return utils.GetBalanceInputUrl();
}

bool ClientFixture::Replay() { return helper->ProcessQueue().wait_for(Watchdog) == std::future_status::ready; }

QarResponse ClientFixture::Call(const std::function<void(RequestQarHelper::ResponseCallback)>& start) {
    std::optional<QarResponse> got;
    int calls = 0;
    start([&](const QarResponse& response) {
        got = response;
        ++calls;
    });
    // Posted callbacks run only inside RunUntil, so a result at this point means the callback
    // bypassed the main queue.
    EXPECT_FALSE(got) << "the callback ran before the request was started";
    EXPECT_TRUE(main.RunUntil([&] { return got.has_value(); })) << "no answer before the watchdog";
    EXPECT_EQ(calls, 1);
    // After a timeout a default response is returned, so the caller's checks fail normally and no
    // empty optional is read.
    return got.value_or(QarResponse{});
}

}  // namespace BackendTest
