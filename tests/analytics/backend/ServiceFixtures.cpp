/*
 * Drives the session and event services in tests without a network or a real clock. Requests the
 * services send land in the fake client's list, where they stay open until the test answers them
 * by index, and the answer runs the stored completion. ServiceRig builds the store, repositories,
 * request helper and services in dependency order. Tests then alternate between moving the clock,
 * waiting for the workers and answering requests. Worker threads and the test share the request
 * list, so it is only touched under its mutex.
 */
#include "tests/analytics/backend/ServiceFixtures.h"

#include <gtest/gtest.h>

namespace BackendTest {

using namespace Analytics::Backend;
using Engine::Net::HttpResponse;
using Engine::Net::HttpResult;

void FakeQarHttpClient::Send(Engine::Net::HttpRequest request, Completion completion) {
    {
        std::lock_guard lock(mutex_);
        sent_.push_back({std::move(request), std::move(completion)});
    }
    cv_.notify_all();
}

// Returns the predicate's last value, so a timeout gives false instead of hanging the test.
// Entries are never removed from the list, so once this returns true for `count`, indexes 0 to
// count - 1 stay valid.
bool FakeQarHttpClient::WaitForSent(std::size_t count) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, Watchdog, [&] { return sent_.size() >= count; });
}

std::size_t FakeQarHttpClient::SentCount() {
    std::lock_guard lock(mutex_);
    return sent_.size();
}

// Returns a copy, because a Send from another thread may grow the vector and move its elements.
Engine::Net::HttpRequest FakeQarHttpClient::Request(std::size_t index) {
    std::lock_guard lock(mutex_);
    return sent_.at(index).request;
}

void FakeQarHttpClient::Complete(std::size_t index, HttpResponse response) {
    // The completion is moved out under the lock but called after it is released. A completion
    // that sends a follow-up request would otherwise lock the same mutex again and deadlock.
    Completion completion;
    {
        std::lock_guard lock(mutex_);
        completion = std::move(sent_.at(index).completion);
        // A move need not leave the source empty, so the slot is cleared by hand. Null is what
        // marks a request as answered, both for the assert below and for AnswerAll.
        sent_.at(index).completion = nullptr;
    }
    ASSERT_TRUE(completion) << "request " << index << " was answered twice";
    completion(std::move(response));
}

void FakeQarHttpClient::Answer(std::size_t index, std::int64_t status, std::string body) {
    HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    // The result follows from the status: 200 gives Success and no error text, while 404 gives
    // HttpError with "HTTP 404". The body is passed on in both cases.
    response.result = status >= 400 ? HttpResult::HttpError : HttpResult::Success;
    if (status >= 400) response.error = "HTTP " + std::to_string(status);
    Complete(index, std::move(response));
}

void FakeQarHttpClient::AnswerNetworkError(std::size_t index) {
    Complete(index, {HttpResult::NetworkError, 0, {}, {}, "Couldn't connect to server"});
}

void FakeQarHttpClient::AnswerAll() {
    // SentCount is read again on each pass, so requests that a completion sends during the loop
    // are answered too. Requests sent after the loop ends stay open.
    for (std::size_t i = 0; i < SentCount(); ++i) {
        bool open = false;
        {
            std::lock_guard lock(mutex_);
            open = static_cast<bool>(sent_[i].completion);
        }
        if (open) Answer(i, 200);
    }
}

ServiceRig::ServiceRig(QarConfigModel configModel, std::string publicAddressUrl) : config(configModel) {
    identity.SetServerUrl("http://127.0.0.1:9/");
    workers = QarWorkers::Create(clock, 4);
    preferences = std::make_unique<Engine::Core::PreferenceStore>(folder.path() / "preferences.json");
    db = QarDocDbHelper::BuildDatabase(folder.path() / "data", 4);
    // The store has to be open before the repositories below are initialized, since they load
    // their records from it.
    db->Open();
    auto requests = std::make_shared<RequestRepository>(std::make_shared<Dao<RequestEntity>>(db, EntityType::Requests));
    requests->Initialize();
    viewRepo = std::make_shared<ViewEventRepository>(std::make_shared<Dao<EventEntity>>(db, EntityType::ViewEvents),
                                                     std::make_shared<SegmentDao>(db, EntityType::ViewEventSegments));
    nonViewRepo = std::make_shared<NonViewEventRepository>(std::make_shared<Dao<EventEntity>>(db, EntityType::NonViewEvents),
                                                           std::make_shared<SegmentDao>(db, EntityType::NonViewEventSegments));
    viewRepo->Initialize();
    nonViewRepo->Initialize();
    numbering = std::make_shared<EventNumberInSameSessionHelper>(
        std::make_shared<EventNumberInSameSessionDao>(db, EntityType::EventNumberInSameSessions));
    // The path parameters carry the uids the session service knows, as in the client.
    QarUtilsSources sources = identity.Sources();
    // The session service is built further down and itself needs `utils`, so the lambda looks
    // `session` up at call time and gives empty parameters until it exists.
    sources.CurrentUserParams = [this] { return session ? session->GetUserParams() : UserParams{}; };
    auto utils = std::make_shared<QarUtils>(sources);
    helper = std::make_shared<RequestQarHelper>(config, utils, requests, http, main.Dispatch());
    firstLaunch = std::make_shared<FirstLaunchAppHelper>(*preferences);
    userUid = std::make_shared<UserUidHelper>(*preferences);
    FixedPlatformInfo platform;
    const PlatformFacts facts = platform.Facts();
    session = std::make_shared<SessionQarService>(
        config, utils, helper, numbering, std::optional<std::string>("A1"),
        SessionEnvironment{workers, userUid, firstLaunch, QarMetricModel::FromPlatform(facts), facts.PlatformName, publicAddressUrl});
    events = std::make_shared<EventQarService>(config, helper, viewRepo, nonViewRepo, numbering, utils, firstLaunch, facts);
}

// Shutdown runs from the users down to what they use: the helper, then the worker pool, and the
// store last, so that it is still open while the other two stop.
ServiceRig::~ServiceRig() {
    helper->Shutdown();
    workers->Shutdown();
    db->Close();
}

void ServiceRig::Settle() { ASSERT_TRUE(workers->WaitIdle(Watchdog)) << "the workers did not settle"; }

// The clock must move before CheckTimers, which would otherwise find nothing due. Settling covers
// the workers only: requests sent by a tick may still be open afterwards.
void ServiceRig::Advance(std::chrono::milliseconds step) {
    clock->Advance(step);
    workers->CheckTimers();
    Settle();
}

std::string ServiceRig::Line(std::size_t index) {
    const auto request = http->Request(index);
    const char* method = request.method == Engine::Net::HttpMethod::Get    ? "GET"
                         : request.method == Engine::Net::HttpMethod::Post ? "POST"
                                                                           : "PUT";
    return std::string(method) + " " + request.url.substr(request.url.find('/', 8)) + (request.body.empty() ? "" : " " + request.body);
}

Json ServiceRig::Body(std::size_t index) { return Json::parse(http->Request(index).body); }

}  // namespace BackendTest
