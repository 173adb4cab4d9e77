#pragma once

#include "analytics/backend/IQarServices.h"
#include "analytics/backend/IQarUtils.h"
#include "analytics/backend/RequestQarHelper.h"

#include <deque>
#include <memory>
#include <mutex>

namespace Analytics::Backend {

// Turns error and exception messages of the engine's log into crash reports, and sends reports
// of a caller's own. One lock covers the shared report record and the kept log lines while a
// body is written from them; it is not held while the request goes out. Reports are never
// queued: one that cannot be delivered is lost.
class CrushReportsQarService final : public ICrushReportsQarService {
public:
    // `record` is the device part of every report (QarExceptionDetailModel::FromPlatform);
    // `manufacture` the device model.
    CrushReportsQarService(QarConfigModel configModel, std::shared_ptr<IQarUtils> qarUtils,
                           std::shared_ptr<RequestQarHelper> requestQarHelper, QarExceptionDetailModel record,
                           std::string manufacture);

    void LogCallback(const std::string& message, const std::string& stackTrace, Engine::Core::LogType type) override;
    void SendCrashReportAsync(const std::string& message, const std::string& stackTrace, Engine::Core::LogType type,
                              const std::optional<Json>& segments, bool nonfatal) override;
    // A non-fatal report; the type is not used.
    void SendCrashReportAsync(const std::string& message, const std::string& stackTrace, Engine::Core::LogType type,
                              const std::optional<Json>& segments) override;
    // Keeps at most TotalBreadcrumbsAllowed lines (none below 1), each cut to 1000 characters.
    void AddBreadcrumbs(const std::string& value) override;

    static constexpr std::size_t MaxBreadcrumbLength = 1000;

private:
    std::mutex mutex_;
    std::deque<std::string> _crashBreadcrumbs;
    QarExceptionDetailModel record_;
    const QarConfigModel _configModel;
    const std::shared_ptr<RequestQarHelper> _requestQarHelper;
    const std::shared_ptr<IQarUtils> _qarUtils;
    const std::string manufacture_;
};

}  // namespace Analytics::Backend
