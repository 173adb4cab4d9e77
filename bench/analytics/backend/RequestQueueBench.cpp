// The offline queue: storing one failed request, and replaying a thousand to the loopback server.
#include "analytics/backend/QarClientSettings.h"
#include "analytics/backend/QarUtils.h"
#include "analytics/backend/Repositories.h"
#include "analytics/backend/RequestQarHelper.h"
#include "analytics/backend/server/AnalyticsBackendServer.h"

#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <random>

namespace {

using namespace Analytics::Backend;

// A fresh folder under the system's temporary directory, removed when the object goes.
class Folder {
public:
    // A random number in the name keeps the folders of parallel runs apart. An existing folder is
    // no error to create_directories, so a repeated number would reuse it.
    Folder() : path_(std::filesystem::temp_directory_path() / ("qar-bench-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path_);
    }
    ~Folder() {
        // The overload with an error code is used because a destructor must not throw; a folder
        // that can't be removed is left behind.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

// One offline queue ready for use: the database in the folder, the request repository on top of it
// and the helper that queues and replays through both.
struct Client {
    explicit Client(const std::filesystem::path& folder, std::string serverUrl, int limit) {
        db = QarDocDbHelper::BuildDatabase(folder, 4);
        db->Open();
        repo = std::make_shared<RequestRepository>(std::make_shared<Dao<RequestEntity>>(db, EntityType::Requests));
        repo->Initialize();
        QarConfigModel config;
        config.StoredRequestLimit = limit;
        // The lambda holds its own copy of the address, since the constructor's parameter is gone
        // by the time a request asks for it.
        auto utils = std::make_shared<QarUtils>(QarUtilsSources{[serverUrl] { return serverUrl; },
                                                                [] { return std::optional<std::string>("device-1234"); },
                                                                [] { return UserParams{42, 7}; }, [] { return std::string("u"); }});
        // The last argument runs each function it is given at once on the calling thread, so no
        // frame loop is needed here.
        helper = std::make_shared<RequestQarHelper>(config, utils, repo, MakeQarHttpClient({}), [](std::function<void()> f) { f(); });
    }
    std::shared_ptr<QarDocDb> db;
    std::shared_ptr<RequestRepository> repo;
    std::shared_ptr<RequestQarHelper> helper;
};

std::shared_ptr<QarRequestModel> EventsRequest(const std::string& url) {
    return std::make_shared<QarRequestModel>(
        RequestType::Post, url + "events",
        R"([{"key":"[CLY]_view","count":1,"seg":{"name":"main","segment":"android","visit":1},"ts":1700000000000,"tz":10800000.0,"appv":"1.0","rp":"Android"}])",
        std::chrono::system_clock::now());
}

void BM_QueueOneRequestPersisted(benchmark::State& state) {
    Engine::Core::Log::SetSink([](const Engine::Core::LogMessage&) {});
    // Declared before the client and so destroyed after it: the folder outlives the objects that
    // use the database in it.
    Folder folder;
    Client client(folder.path(), "http://127.0.0.1:1/", 1'000'000);
    // Nothing here drains the queue, so it grows by one request per iteration; hence the limit of
    // a million.
    for (auto _ : state) client.helper->AddRequestToQueue(EventsRequest("http://127.0.0.1:1/"));
    Engine::Core::Log::SetSink({});
}
BENCHMARK(BM_QueueOneRequestPersisted)->Unit(benchmark::kMicrosecond);

void BM_ReplayThousandQueuedRequests(benchmark::State& state) {
    Engine::Core::Log::SetSink([](const Engine::Core::LogMessage&) {});
    Folder folder;
    Server::BackendServerSettings settings;
    // Port 0 lets the system pick a free port, so the address is read from the server only after
    // Start.
    settings.Port = 0;
    settings.Database = folder.path() / "server.db";
    Server::AnalyticsBackendServer server(settings);
    server.Start();
    Client client(folder.path(), server.Url(), 1000);
    for (auto _ : state) {
        state.PauseTiming();
        // Filling is kept off the clock, so only the replay is timed. Each round queues exactly
        // the client's limit of 1000.
        for (int i = 0; i < 1000; ++i) client.helper->AddRequestToQueue(EventsRequest(server.Url()));
        state.ResumeTiming();
        client.helper->ProcessQueue().wait();
    }
    // A replay that leaves requests behind would look faster than it is, so it is reported as an
    // error.
    if (!client.helper->QueuedRequests().empty()) state.SkipWithError("requests were left in the queue");
    server.Stop();
    Engine::Core::Log::SetSink({});
}
BENCHMARK(BM_ReplayThousandQueuedRequests)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
