/*
 * Keeps one analytics record in memory, filled at construction from the store or from a default
 * dated now, and replaced whenever a record is saved.
 */
#include "analytics/logger/AnalyticsDataService.h"

namespace Analytics {

AnalyticsDataService::AnalyticsDataService(std::shared_ptr<Shell::IDao<AnalyticsData>> dao,
                                           std::shared_ptr<Utils::IDateTimeService> dateTimeService)
    : _dao(std::move(dao)) {
    _defaultData = std::make_shared<AnalyticsData>();
    _defaultData->registrationDate = dateTimeService->Now().UtcDateTime;
    _defaultData->sessionStart = dateTimeService->Now().UtcDateTime;
    _defaultData->sessionEnd = dateTimeService->Now().UtcDateTime;
    _data = _dao->Load();
    if (!_data) _data = _defaultData;
}

std::shared_ptr<AnalyticsData> AnalyticsDataService::Data() {
    if (_data) return _data;
    if (auto loaded = _dao->Load()) {
        _data = std::move(loaded);
        return _data;
    }
    return _defaultData;
}

void AnalyticsDataService::SaveData(std::shared_ptr<AnalyticsData> data) {
    // Saving comes first because the move below empties the parameter; if Save throws, the cached
    // pointer stays as it was.
    _dao->Save(data);
    _data = std::move(data);
}

}  // namespace Analytics
