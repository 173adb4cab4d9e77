#pragma once

#include "utils/IFirstStartService.h"

#include <memory>
#include <string>

namespace Utils {

class IPlayerPrefsManager;
class IDateTimeService;

// What both forms of the first-start record share: the flag key is true only on the very first
// start, when the action runs and the time is written; every call saves. The time is read once
// and cached; without its key there is nothing, whatever the cache holds.
class FirstStartRecord : public IFirstStartService {
public:
    void SaveFirstStart(const std::function<void()>& firstStartAction) final;
    [[nodiscard]] std::optional<std::chrono::system_clock::time_point> GetFirstStartTimeUtc() final;

protected:
    FirstStartRecord(std::shared_ptr<IPlayerPrefsManager> prefsManager, std::shared_ptr<IDateTimeService> dateTimeService,
                     std::string flagKey, std::string timeKey)
        : _prefsManager(std::move(prefsManager)), _dateTimeService(std::move(dateTimeService)), flagKey_(std::move(flagKey)),
          timeKey_(std::move(timeKey)) {}

    virtual void WriteTime(std::chrono::system_clock::time_point utcNow) = 0;
    [[nodiscard]] virtual std::chrono::system_clock::time_point ReadTime() = 0;

    std::shared_ptr<IPlayerPrefsManager> _prefsManager;
    std::shared_ptr<IDateTimeService> _dateTimeService;

private:
    std::string flagKey_;
    std::string timeKey_;
    std::optional<std::chrono::system_clock::time_point> _firstTimeUtc;
};

// The first-start record with its time as Unix milliseconds under "Game.FirstStartTimeTs".
class FirstStartService final : public FirstStartRecord {
public:
    static constexpr const char* FirstStartKey = "Game.FirstStartTs";
    static constexpr const char* FirstStartTimeKey = "Game.FirstStartTimeTs";

    FirstStartService(std::shared_ptr<IPlayerPrefsManager> prefsManager, std::shared_ptr<IDateTimeService> dateTimeService)
        : FirstStartRecord(std::move(prefsManager), std::move(dateTimeService), FirstStartKey, FirstStartTimeKey) {}

protected:
    void WriteTime(std::chrono::system_clock::time_point utcNow) override;
    // Throws what the preference read throws for a time that is not a number.
    [[nodiscard]] std::chrono::system_clock::time_point ReadTime() override;
};

// The same record with the time as text, "MM/dd/yyyy HH:mm:ss" in UTC, under "Game.FirstStart"
// and "Game.FirstStartTime".
class FirstStartStringService final : public FirstStartRecord {
public:
    static constexpr const char* FirstStartKey = "Game.FirstStart";
    static constexpr const char* FirstStartTimeKey = "Game.FirstStartTime";

    FirstStartStringService(std::shared_ptr<IPlayerPrefsManager> prefsManager, std::shared_ptr<IDateTimeService> dateTimeService)
        : FirstStartRecord(std::move(prefsManager), std::move(dateTimeService), FirstStartKey, FirstStartTimeKey) {}

    // The text form of a time and its reading back (whole seconds); reading throws
    // std::invalid_argument for a text not in the pattern.
    [[nodiscard]] static std::string FormatTime(std::chrono::system_clock::time_point time);
    [[nodiscard]] static std::chrono::system_clock::time_point ParseTime(const std::string& text);

protected:
    void WriteTime(std::chrono::system_clock::time_point utcNow) override;
    [[nodiscard]] std::chrono::system_clock::time_point ReadTime() override;
};

}  // namespace Utils
