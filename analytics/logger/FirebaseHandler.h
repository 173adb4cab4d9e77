/*
 * Reports game events directly to the analytics SDK and keeps the counters behind them. Methods
 * that change a counter take the shared record from the analytics service, alter it in place and
 * hand it back to be saved, while the plain button events touch only the SDK. StartEventsSend
 * reports what SaveCurrentStepsAndTime left in the previous session, so it has to run before that
 * method is called in the new one.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "analytics/IFirebaseHandler.h"
#include "engine/di/Contracts.h"
#include "analytics/logger/AnalyticsDataService.h"
#include "analytics/sdk/IFirebaseAnalyticsSdk.h"
#include "utils/IDateTimeService.h"

namespace FirebaseWrapper {

// The game's own events, sent straight to the analytics service beside the signal pipeline, with
// the persisted counters they report. Main thread only.
class FirebaseHandler final : public Analytics::IFirebaseHandler {
public:
    using Contracts = Engine::Di::Contracts<Analytics::IFirebaseHandler>;
    using Inject = Engine::Di::Inject<std::shared_ptr<Analytics::IAnalyticsService>, std::shared_ptr<Analytics::IFirebaseAnalyticsSdk>,
                                      std::shared_ptr<Utils::IDateTimeService>>;
    FirebaseHandler(std::shared_ptr<Analytics::IAnalyticsService> analyticsService, std::shared_ptr<Analytics::IFirebaseAnalyticsSdk> sdk,
                    std::shared_ptr<Utils::IDateTimeService> dateTimeService)
        : _analyticsService(std::move(analyticsService)), sdk_(std::move(sdk)), dateTimeService_(std::move(dateTimeService)) {}

    // Reports the session count before raising it, so a new record sends id 0 and stores 1.
    void StartEventsSend() override;
    void StartNewLevel() override;
    // Sends the level before adding one: finishing level 4 reports 4, and the next StartNewLevel
    // reports 5.
    void LevelFinished() override;
    void StepsLastComplete(std::int32_t steps) override;
    // Each call overwrites the last, so the final one before exit decides the next start's
    // figures.
    void SaveCurrentStepsAndTime(std::int32_t steps) override;
    void ShowRate() override;
    [[nodiscard]] std::int32_t CurrentLevel() const override;
    [[nodiscard]] bool ShowedRate() const override;
    void MenuStart() override;
    void HintButton() override;
    void WandButton() override;
    void ShuffleButton() override;
    void PushToHintCard() override;
    void RateApp(std::int32_t stars) override;
    void CloseRate() override;

private:
    // An event with one 64-bit integer parameter carrying the 32-bit value.
    void Send(const std::string& event, const std::string& parameter, std::int32_t value);
    [[nodiscard]] Analytics::DateTime Now() const { return dateTimeService_->Now().UtcDateTime; }

    std::shared_ptr<Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Analytics::IFirebaseAnalyticsSdk> sdk_;
    std::shared_ptr<Utils::IDateTimeService> dateTimeService_;
};

}  // namespace FirebaseWrapper
