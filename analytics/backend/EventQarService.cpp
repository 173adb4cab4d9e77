/*
 * Builds events, records them and sends them to the server. A recorded event goes into the view or
 * non-view repository, and both repositories are then emptied into one request each; custom events
 * and caller-made lists skip the repositories and are sent directly. The view and star rating
 * services turn their data into segments and hand them to the event service. Numbering per event
 * key has its own lock and keeps its counters in the store.
 */
#include "analytics/backend/EventQarService.h"

#include "analytics/backend/Constants.h"

#include "engine/core/Log.h"

#include <chrono>

namespace Analytics::Backend {

namespace {

using Engine::Core::Log;

// Creates an empty segmentation on first use, so callers can write entries to an event that came
// without one.
SegmentModel& SegmentationOf(QarEventModel& event) {
    if (!event.Segmentation) event.Segmentation = std::make_shared<SegmentModel>();
    return *event.Segmentation;
}

bool IsEmpty(const std::optional<std::string>& key) { return !key || key->empty(); }

}  // namespace

void EventNumberInSameSessionHelper::IncreaseNumberInSameSession(QarEventModel& event) {
    // Held over the read, the increment and the write, so two threads can't give the same number
    // to events of one key.
    std::lock_guard lock(mutex_);
    try {
        AddNumberInSameSessionToEvent(event, IncrementEventNumberInSameSessionAndSaveOrUpdate(event.Key));
    } catch (const StoreError& error) {
        // A closed store (after quit) numbers nothing; the event goes out without its number.
        Log::Error(std::string("[EventNumberInSameSessionHelper] Can't number the event: ") + error.what());
    }
}

// The first event of a key gets a new row with 1, later ones get 2, 3 and so on. The results of
// Update and Save are ignored, so a refused write still leaves this event with a number.
std::int32_t EventNumberInSameSessionHelper::IncrementEventNumberInSameSessionAndSaveOrUpdate(const std::string& eventKey) {
    if (auto stored = _dao->GetByEventName(eventKey)) {
        ++stored->Number;
        (void)_dao->Update(*stored);
        return stored->Number;
    }
    const EventNumberInSameSessionEntity entity(_dao->GenerateNewId(), eventKey, 1);
    (void)_dao->Save(entity);
    return entity.Number;
}

void EventNumberInSameSessionHelper::AddNumberInSameSessionToEvent(QarEventModel& event, std::int32_t number) {
    SegmentationOf(event).Entries()[NumberInSameSessionSegment] = number;
}

void EventNumberInSameSessionHelper::RemoveAllEvents() {
    // The numbering lock, so that no counter is raised while the rows are being removed. A key
    // whose row is gone starts at 1 again.
    std::lock_guard lock(mutex_);
    _dao->RemoveAll();
}

EventQarService::EventQarService(QarConfigModel qarConfigModel, std::shared_ptr<RequestQarHelper> requestQarHelper,
                                 std::shared_ptr<ViewEventRepository> viewEventRepo,
                                 std::shared_ptr<NonViewEventRepository> nonViewEventRepo,
                                 std::shared_ptr<EventNumberInSameSessionHelper> eventNumberInSameSessionHelper,
                                 std::shared_ptr<IQarUtils> qarUtils, std::shared_ptr<FirstLaunchAppHelper> firstLaunch,
                                 PlatformFacts facts)
    : _qarConfigModel(qarConfigModel),
      _requestQarHelper(std::move(requestQarHelper)),
      _viewEventRepo(std::move(viewEventRepo)),
      _nonViewEventRepo(std::move(nonViewEventRepo)),
      _eventNumberInSameSessionHelper(std::move(eventNumberInSameSessionHelper)),
      _qarUtils(std::move(qarUtils)),
      firstLaunch_(std::move(firstLaunch)),
      facts_(std::move(facts)) {}

std::shared_ptr<QarEventModel> EventQarService::MakeEvent(std::string key, const std::optional<Json>& segmentation,
                                                          std::optional<std::int32_t> count, std::optional<double> sum,
                                                          std::optional<double> duration) const {
    return std::make_shared<QarEventModel>(std::move(key), segmentation, count, sum, duration, facts_.AppVersion,
                                           facts_.PlatformName);
}

// IsFirstLaunchApp throws until FirstLaunchAppHelper::Process has run, so with this segment
// enabled a session must have begun before an event is recorded or reported.
void EventQarService::AddFirstLaunchSegment(QarEventModel& event) const {
    // The service's own entry replaces one the caller put under the same name.
    SegmentationOf(event).Entries()[Constants::FirstAppLaunchSegment] = firstLaunch_->IsFirstLaunchApp();
}

void EventQarService::RecordEventAsync(std::shared_ptr<QarEventModel> event, bool useNumberInSameSession) {
    if (!event) return;
    // Done before the enqueue so that the stored copy has this segment too.
    if (_qarConfigModel.EnableFirstAppLaunchSegment) AddFirstLaunchSegment(*event);
    {
        // The block ends before the reports below, because ReportRepository takes this lock
        // itself.
        std::lock_guard lock(mutex_);
        // The key alone picks the repository; any key other than the view event's goes to the
        // non-view one.
        if (event->Key == QarEventModel::ViewEvent) (void)_viewEventRepo->Enqueue(event);
        else (void)_nonViewEventRepo->Enqueue(event);
    }
    // After the enqueue: the number reaches the event sent, not its stored copy.
    if (useNumberInSameSession) _eventNumberInSameSessionHelper->IncreaseNumberInSameSession(*event);
    // Both repositories are reported whichever one took the event, so events kept back earlier for
    // want of a URL go out now as well.
    ReportAllRecordedViewEventsAsync(false);
    ReportAllRecordedNonViewEventsAsync(false);
}

void EventQarService::RecordEventAsync(const std::optional<std::string>& key, bool useNumberInSameSession) {
    if (IsEmpty(key)) return;
    auto event = MakeEvent(*key, std::nullopt, 1, std::nullopt, std::nullopt);
    // Numbered before the event is recorded, so the stored copy carries the number; false is
    // passed on below so that it isn't counted twice.
    if (useNumberInSameSession) _eventNumberInSameSessionHelper->IncreaseNumberInSameSession(*event);
    RecordEventAsync(std::move(event), false);
}

void EventQarService::RecordEventAsync(const std::optional<std::string>& key, const SegmentModel& segmentation,
                                       bool useNumberInSameSession, std::optional<std::int32_t> count, std::optional<double> sum,
                                       std::optional<double> duration) {
    // Spelled as an optional so that the call goes to the JSON overload below.
    RecordEventAsync(key, std::optional<Json>(segmentation.Entries()), useNumberInSameSession, count, sum, duration);
}

void EventQarService::RecordEventAsync(const std::optional<std::string>& key, const std::optional<Json>& segmentation,
                                       bool useNumberInSameSession, std::optional<std::int32_t> count, std::optional<double> sum,
                                       std::optional<double> duration) {
    if (IsEmpty(key)) return;
    auto event = MakeEvent(*key, segmentation, count, sum, duration);
    if (useNumberInSameSession) _eventNumberInSameSessionHelper->IncreaseNumberInSameSession(*event);
    RecordEventAsync(std::move(event), false);
}

// Takes the repository's events as one JSON array while holding the lock, then sends them without
// it, so other threads can go on recording during the request.
void EventQarService::ReportRepository(AbstractEventRepository& repository, bool addToRequestQueue) {
    std::string url;
    Json events = Json::array();
    {
        std::lock_guard lock(mutex_);
        if (repository.Count() == 0) return;
        try {
            // Fetched before anything is taken out: if it throws, the repository is left as it
            // was.
            url = _qarUtils->GetEventInputUrl();
        } catch (const std::exception& error) {
            // Kept for a later report, when the client knows where to send them.
            Log::Error(std::string("[EventQarService] Can't report the recorded events: ") + error.what());
            return;
        }
        for (const auto& event : repository.Models)
            if (event) events.push_back(*event);
        // Emptied under the same lock that covered the copying: an event enqueued meanwhile waits
        // and is kept for the next report, and a second reporting thread finds a count of 0 and
        // can't send these again.
        repository.Clear();
    }
    _requestQarHelper->ProcessRequest(RequestType::Post, url, RequestQarHelper::ToJson(events), addToRequestQueue);
}

void EventQarService::ReportAllRecordedViewEventsAsync(bool addToRequestQueue) { ReportRepository(*_viewEventRepo, addToRequestQueue); }

void EventQarService::ReportAllRecordedNonViewEventsAsync(bool addToRequestQueue) {
    ReportRepository(*_nonViewEventRepo, addToRequestQueue);
}

void EventQarService::ReportCustomEventAsync(const std::optional<std::string>& key, const std::optional<Json>& segmentation,
                                             std::optional<std::int32_t> count, std::optional<double> sum,
                                             std::optional<double> duration) {
    if (IsEmpty(key)) return;
    auto event = MakeEvent(*key, segmentation, count, sum, duration);
    if (_qarConfigModel.EnableFirstAppLaunchSegment) AddFirstLaunchSegment(*event);
    try {
        // The single event is wrapped in an array, the same body form that ReportRepository sends.
        // The URL call is inside the try, so a missing URL is logged and doesn't reach the caller.
        _requestQarHelper->ProcessRequest(RequestType::Post, _qarUtils->GetEventInputUrl(),
                                          RequestQarHelper::ToJson(Json::array({*event})), true);
    } catch (const std::exception& error) {
        Log::Error(std::string("[EventQarService] Can't send the event: ") + error.what());
    }
}

// Sends a caller's list without recording it, so a failure is logged and the events are not kept
// here. Null entries are skipped; a list of nothing but nulls still sends an empty array.
void EventQarService::ReportMultipleEventsAsync(const std::vector<std::shared_ptr<QarEventModel>>& events) {
    if (events.empty()) return;
    Json list = Json::array();
    for (const auto& event : events) {
        if (!event) continue;
        // Changes the caller's own event objects, since the list holds shared pointers.
        if (_qarConfigModel.EnableFirstAppLaunchSegment) AddFirstLaunchSegment(*event);
        list.push_back(*event);
    }
    Json body = Json::object();
    // The list goes in as a string of JSON text under "events", unlike the plain array of the
    // other reports.
    body["events"] = list.dump(4);
    try {
        _requestQarHelper->ProcessRequest(RequestType::Post, _qarUtils->GetEventInputUrl(), RequestQarHelper::ToJson(body), false);
    } catch (const std::exception& error) {
        Log::Error(std::string("[EventQarService] Can't send the events: ") + error.what());
    }
}

Json ViewQarService::ViewSegment::ToDictionary() const {
    Json map = Json::object();
    map["name"] = Name;
    map["segment"] = Segment;
    map["exit"] = Exit;
    map["visit"] = Visit;
    map["start"] = Start();
    map["bounce"] = Bounce;
    return map;
}

Json ViewQarService::ActionSegment::ToDictionary() const {
    Json map = Json::object();
    map["type"] = Type;
    map["x"] = PositionX;
    map["y"] = PositionY;
    map["width"] = Width;
    map["height"] = Height;
    return map;
}

ViewQarService::ViewQarService(std::shared_ptr<EventQarService> eventService, std::shared_ptr<IQarClock> clock,
                               std::string enginePlatform)
    : _eventService(std::move(eventService)), clock_(std::move(clock)), enginePlatform_(std::move(enginePlatform)) {}

void ViewQarService::RecordOpenViewAsync(const std::optional<std::string>& name, bool hasSessionBegunWithView) {
    if (IsEmpty(name)) return;
    const ViewSegment segment{*name, enginePlatform_, 1, 0, 0, hasSessionBegunWithView};
    // try_emplace keeps an existing start time: a view opened at second 0 and again at second 5,
    // then closed at second 20, lasts 20 seconds.
    _viewToLastViewStartTime.try_emplace(*name, clock_->UtcNow());
    _eventService->RecordEventAsync(_eventService->MakeEvent(QarEventModel::ViewEvent, segment.ToDictionary(), 1, std::nullopt,
                                                             std::nullopt),
                                    false);
}

void ViewQarService::RecordCloseViewAsync(const std::optional<std::string>& name, bool hasSessionBegunWithView) {
    if (IsEmpty(name)) return;
    // The third and fourth values are the reverse of those for an open view: 0, 1 here and 1, 0
    // there.
    const ViewSegment segment{*name, enginePlatform_, 0, 1, 0, hasSessionBegunWithView};
    // Stays absent when the view was not opened before; the close event is still recorded.
    std::optional<double> duration;
    if (const auto found = _viewToLastViewStartTime.find(*name); found != _viewToLastViewStartTime.end()) {
        // In seconds with a fraction: 1500 ms gives 1.5.
        duration = std::chrono::duration<double>(clock_->UtcNow() - found->second).count();
        // Forgotten so that the next open starts a new time and a repeated close carries no
        // duration.
        _viewToLastViewStartTime.erase(found);
    }
    _eventService->RecordEventAsync(_eventService->MakeEvent(QarEventModel::ViewEvent, segment.ToDictionary(), 1, std::nullopt,
                                                             duration),
                                    false);
}

void ViewQarService::ReportActionAsync(const std::string& type, std::int32_t x, std::int32_t y, std::int32_t width,
                                       std::int32_t height) {
    const ActionSegment segment{type, x, y, width, height};
    // Sent at once through the custom event path, so it never enters the repositories as opened
    // and closed views do.
    _eventService->ReportCustomEventAsync(QarEventModel::ViewActionEvent, segment.ToDictionary(), 1, std::nullopt, std::nullopt);
}

Json StarRatingQarService::StarRatingSegment::ToDictionary() const {
    Json map = Json::object();
    map["platform"] = Platform;
    map["app_version"] = AppVersion;
    map["rating"] = Rating;
    return map;
}

void StarRatingQarService::ReportStarRatingAsync(const std::string& platform, const std::string& appVersion, std::int32_t rating) {
    // A rating outside 1 to 5 is dropped without a log line: 0 and 6 send nothing.
    if (rating < 1 || rating > 5) return;
    const StarRatingSegment segment{platform, appVersion, rating};
    _eventQarService->ReportCustomEventAsync(QarEventModel::StarRatingEvent, segment.ToDictionary(), std::nullopt, std::nullopt,
                                             std::nullopt);
}

}  // namespace Analytics::Backend
