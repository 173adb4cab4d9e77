/*
 * Turns game events into records that are kept in the local store and sent to the backend, with
 * screen views, actions and star ratings built on top of plain events. The view and rating
 * services describe their case as a small segment struct with a JSON form, and hold an event
 * service to pass it to. EventQarService works over two repositories and a request helper, and
 * shares its numbering and first-launch helpers with the session service. It and the numbering
 * helper each own a mutex, while the view service has none.
 */
#pragma once

#include "analytics/backend/ClientRecords.h"
#include "analytics/backend/IQarServices.h"
#include "analytics/backend/IQarUtils.h"
#include "analytics/backend/PlatformInfo.h"
#include "analytics/backend/QarWorkers.h"
#include "analytics/backend/Repositories.h"
#include "analytics/backend/RequestQarHelper.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>

namespace Analytics::Backend {

// Numbers the events of one key within a session ("numberInSameSession" 1, 2, ...); the counts
// are stored, so they outlive a restart until the next session begin or end clears them. Its
// own lock covers each operation, since the session service clears it from workers.
class EventNumberInSameSessionHelper {
public:
    static constexpr const char* NumberInSameSessionSegment = "numberInSameSession";

    explicit EventNumberInSameSessionHelper(std::shared_ptr<EventNumberInSameSessionDao> dao) : _dao(std::move(dao)) {}

    // Changes the event in place, so it has to run before the event is stored or sent; a copy
    // taken earlier would lack the number.
    void IncreaseNumberInSameSession(QarEventModel& event);
    // A key recorded three times gets 1, 2, 3; after this call its next event is 1 again.
    void RemoveAllEvents();

private:
    // Reading the old count and saving the new one must happen under one hold of the lock, or two
    // events of a key could get the same number.
    [[nodiscard]] std::int32_t IncrementEventNumberInSameSessionAndSaveOrUpdate(const std::string& eventKey);
    static void AddNumberInSameSessionToEvent(QarEventModel& event, std::int32_t number);

    // Not recursive: a method that holds it must not call another one that locks it.
    std::mutex mutex_;
    std::shared_ptr<EventNumberInSameSessionDao> _dao;
};

// Records events in the two stored repositories (screen views, everything else) and reports
// each as one JSON array; also sends one event or a list at once. Main thread in the game; its
// own lock keeps the repositories whole should another thread report.
class EventQarService final : public IEventQarService {
public:
    // The numbering and first-launch helpers must be the very instances the session service gets,
    // since both services act on the same counts and the same first-launch state. The platform
    // facts are a copy taken at start, so values such as battery level stay as they were then.
    EventQarService(QarConfigModel qarConfigModel, std::shared_ptr<RequestQarHelper> requestQarHelper,
                    std::shared_ptr<ViewEventRepository> viewEventRepo, std::shared_ptr<NonViewEventRepository> nonViewEventRepo,
                    std::shared_ptr<EventNumberInSameSessionHelper> eventNumberInSameSessionHelper,
                    std::shared_ptr<IQarUtils> qarUtils, std::shared_ptr<FirstLaunchAppHelper> firstLaunch, PlatformFacts facts);

    void RecordEventAsync(std::shared_ptr<QarEventModel> event, bool useNumberInSameSession) override;
    void RecordEventAsync(const std::optional<std::string>& key, bool useNumberInSameSession) override;
    void RecordEventAsync(const std::optional<std::string>& key, const SegmentModel& segmentation, bool useNumberInSameSession,
                          std::optional<std::int32_t> count, std::optional<double> sum, std::optional<double> duration) override;
    void RecordEventAsync(const std::optional<std::string>& key, const std::optional<Json>& segmentation,
                          bool useNumberInSameSession, std::optional<std::int32_t> count, std::optional<double> sum,
                          std::optional<double> duration) override;
    void ReportAllRecordedViewEventsAsync(bool addToRequestQueue) override;
    void ReportAllRecordedNonViewEventsAsync(bool addToRequestQueue) override;
    void ReportMultipleEventsAsync(const std::vector<std::shared_ptr<QarEventModel>>& events) override;
    void ReportCustomEventAsync(const std::optional<std::string>& key, const std::optional<Json>& segmentation,
                                std::optional<std::int32_t> count, std::optional<double> sum,
                                std::optional<double> duration) override;

    // A new event of this app's version and platform.
    [[nodiscard]] std::shared_ptr<QarEventModel> MakeEvent(std::string key, const std::optional<Json>& segmentation,
                                                           std::optional<std::int32_t> count, std::optional<double> sum,
                                                           std::optional<double> duration) const;

private:
    void AddFirstLaunchSegment(QarEventModel& event) const;
    // Takes the base repository so that one routine can serve both the view events and the others.
    void ReportRepository(AbstractEventRepository& repository, bool addToRequestQueue);

    std::mutex mutex_;
    const QarConfigModel _qarConfigModel;
    const std::shared_ptr<RequestQarHelper> _requestQarHelper;
    const std::shared_ptr<ViewEventRepository> _viewEventRepo;
    const std::shared_ptr<NonViewEventRepository> _nonViewEventRepo;
    const std::shared_ptr<EventNumberInSameSessionHelper> _eventNumberInSameSessionHelper;
    const std::shared_ptr<IQarUtils> _qarUtils;
    const std::shared_ptr<FirstLaunchAppHelper> firstLaunch_;
    const PlatformFacts facts_;
};

// Screen-view and action events.
class ViewQarService final : public IViewQarService {
public:
    struct ViewSegment {
        std::string Name, Segment;
        std::int32_t Visit = 0, Exit = 0, Bounce = 0;
        bool HasSessionBegunWithView = false;
        // The flag travels as a number like Visit, Exit and Bounce: true gives 1, false gives 0.
        [[nodiscard]] std::int32_t Start() const noexcept { return HasSessionBegunWithView ? 1 : 0; }
        [[nodiscard]] Json ToDictionary() const;
    };
    struct ActionSegment {
        std::string Type;
        std::int32_t PositionX = 0, PositionY = 0, Width = 0, Height = 0;
        [[nodiscard]] Json ToDictionary() const;
    };

    // Takes the concrete event service, not the interface, which gives access to MakeEvent.
    ViewQarService(std::shared_ptr<EventQarService> eventService, std::shared_ptr<IQarClock> clock, std::string enginePlatform);

    void RecordOpenViewAsync(const std::optional<std::string>& name, bool hasSessionBegunWithView) override;
    void RecordCloseViewAsync(const std::optional<std::string>& name, bool hasSessionBegunWithView) override;
    // Not part of IViewQarService, so a caller that holds only the interface cannot reach it.
    void ReportActionAsync(const std::string& type, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);

private:
    // Keyed by view name, so a close finds its start time only under the name used to open. No
    // lock guards the map; calls have to come from one thread.
    std::map<std::string, std::chrono::system_clock::time_point> _viewToLastViewStartTime;
    std::shared_ptr<EventQarService> _eventService;
    std::shared_ptr<IQarClock> clock_;
    std::string enginePlatform_;
};

// Depends on the event interface alone, so it works with any implementation of it, the
// logging-only one included.
class StarRatingQarService final : public IStarRatingQarService {
public:
    struct StarRatingSegment {
        std::string Platform, AppVersion;
        std::int32_t Rating = 0;
        [[nodiscard]] Json ToDictionary() const;
    };

    explicit StarRatingQarService(std::shared_ptr<IEventQarService> eventQarService) : _eventQarService(std::move(eventQarService)) {}
    // A rating outside 1 to 5 is ignored.
    void ReportStarRatingAsync(const std::string& platform, const std::string& appVersion, std::int32_t rating) override;

private:
    std::shared_ptr<IEventQarService> _eventQarService;
};

}  // namespace Analytics::Backend
