/*
 * Builds crash reports from log messages or from a caller's own data and posts them to the crash
 * URL. Both public ways in end in the five-argument SendCrashReportAsync, which fills the shared
 * record under the lock, turns it into text and sends it after the lock is released. Breadcrumbs
 * gathered beforehand go along as the report's logs and stay for later reports.
 */
#include "analytics/backend/CrushReportsQarService.h"

namespace Analytics::Backend {

using Engine::Core::LogType;

CrushReportsQarService::CrushReportsQarService(QarConfigModel configModel, std::shared_ptr<IQarUtils> qarUtils,
                                               std::shared_ptr<RequestQarHelper> requestQarHelper, QarExceptionDetailModel record,
                                               std::string manufacture)
    : record_(std::move(record)),
      _configModel(configModel),
      _requestQarHelper(std::move(requestQarHelper)),
      _qarUtils(std::move(qarUtils)),
      manufacture_(std::move(manufacture)) {}

void CrushReportsQarService::LogCallback(const std::string& message, const std::string& stackTrace, LogType type) {
    if (!_configModel.EnableAutomaticCrashReporting) return;
    // Other log types, such as warnings, make no report.
    if (type != LogType::Error && type != LogType::Exception) return;
    SendCrashReportAsync(message, stackTrace, type, std::nullopt, false);
}

void CrushReportsQarService::SendCrashReportAsync(const std::string& message, const std::string& stackTrace, LogType type,
                                                  const std::optional<Json>& segments) {
    (void)type;
    SendCrashReportAsync(message, stackTrace, LogType::Error, segments, true);
}

void CrushReportsQarService::SendCrashReportAsync(const std::string& message, const std::string& stackTrace, LogType,
                                                  const std::optional<Json>& segments, bool nonfatal) {
    Json body = Json::object();
    {
        std::lock_guard lock(mutex_);
        record_.Name = message;
        record_.Error = stackTrace;
        record_.Nonfatal = nonfatal;
        record_.Custom = segments;
        std::string logs;
        // Joins the lines oldest first with a line break between them: "a" and "b" give "a\nb".
        for (const auto& line : _crashBreadcrumbs) logs += (logs.empty() ? "" : "\n") + line;
        record_.Logs = logs;
        record_.Manufacture = manufacture_;
        // The "crash" member is a string holding the record's JSON text, not a nested object.
        body["crash"] = Json(record_).dump(4);
    }
    try {
        // The URL is fetched inside the try because that call can throw as well.
        _requestQarHelper->ProcessRequest(RequestType::Post, _qarUtils->GetCrushInputUrl(), RequestQarHelper::ToJson(body), false);
    } catch (const std::exception&) {
        // Undeliverable (no server URL yet): lost, and not logged, since this runs in the log's hook.
    }
}

void CrushReportsQarService::AddBreadcrumbs(const std::string& value) {
    std::lock_guard lock(mutex_);
    // A negative setting is caught before the cast, which would turn it into a huge limit.
    const std::size_t limit = _configModel.TotalBreadcrumbsAllowed < 1 ? 0 : static_cast<std::size_t>(_configModel.TotalBreadcrumbsAllowed);
    // Needed before the loop: with a limit of 0 its condition would always hold and it would pop
    // from an empty deque.
    if (limit == 0) return;
    while (_crashBreadcrumbs.size() >= limit) _crashBreadcrumbs.pop_front();
    _crashBreadcrumbs.push_back(value.substr(0, MaxBreadcrumbLength));
}

}  // namespace Analytics::Backend
