#pragma once

#include <memory>

#include "analytics/logger/AnalyticsData.h"
#include "engine/di/Contracts.h"
#include "shell/settings/IDao.h"
#include "utils/IDateTimeService.h"

namespace Analytics {

// The keeper of the analytics record.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // The one cached record; callers may change it in place before handing it to SaveData.
    [[nodiscard]] virtual std::shared_ptr<AnalyticsData> Data() = 0;
    virtual void SaveData(std::shared_ptr<AnalyticsData> data) = 0;
};

// Loads the record once, when made; with none stored it serves a new record dated now, written
// only at the first save. Main thread only.
class AnalyticsDataService final : public IAnalyticsService {
public:
    using Contracts = Engine::Di::Contracts<IAnalyticsService>;
    using Inject = Engine::Di::Inject<std::shared_ptr<Shell::IDao<AnalyticsData>>, std::shared_ptr<Utils::IDateTimeService>>;
    AnalyticsDataService(std::shared_ptr<Shell::IDao<AnalyticsData>> dao, std::shared_ptr<Utils::IDateTimeService> dateTimeService);

    [[nodiscard]] std::shared_ptr<AnalyticsData> Data() override;
    void SaveData(std::shared_ptr<AnalyticsData> data) override;

private:
    std::shared_ptr<Shell::IDao<AnalyticsData>> _dao;
    std::shared_ptr<AnalyticsData> _data;
    std::shared_ptr<AnalyticsData> _defaultData;
};

}  // namespace Analytics
