#include "analytics/logger/FirebaseHandler.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "shell/types/Count.h"

namespace FirebaseWrapper {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// later minus earlier in 100 ns ticks: a date held at the clock's reach stays well inside 64 bits
// as ticks, where its nanoseconds would overflow the difference.
std::int64_t TicksBetween(Analytics::DateTime earlier, Analytics::DateTime later) {
    return std::chrono::floor<Ticks>(later.time_since_epoch()).count() -
           std::chrono::floor<Ticks>(earlier.time_since_epoch()).count();
}

}  // namespace

void FirebaseHandler::Send(const std::string& event, const std::string& parameter, std::int32_t value) {
    sdk_->LogEvent(event, {{parameter, static_cast<std::int64_t>(value)}});
}

void FirebaseHandler::StartEventsSend() {
    auto data = _analyticsService->Data();
    Send("session", "id", data->sessions);
    data->sessions = Utils::Count::Add(data->sessions, 1);
    Send("steps_last_leave", "steps", data->stepsLastLeave);

    constexpr std::int64_t TicksPerDay = 864'000'000'000;
    constexpr std::int64_t TicksPerSecond = 10'000'000;
    // Whole days and seconds of a span are truncated toward zero.
    const std::int64_t days = TicksBetween(data->registrationDate, Now()) / TicksPerDay;
    Send("cohort_day", "days", static_cast<std::int32_t>(std::clamp<std::int64_t>(days, INT32_MIN, INT32_MAX)));

    // The seconds within the minute of the previous session's span, as the series has always
    // been read; a span of whole minutes or a negative one sends nothing.
    const std::int64_t sessionLength = TicksBetween(data->sessionStart, data->sessionEnd) / TicksPerSecond % 60;
    if (sessionLength > 0) Send("session_length", "seconds", static_cast<std::int32_t>(sessionLength));

    data->sessionStart = Now();
    _analyticsService->SaveData(data);
}

void FirebaseHandler::StartNewLevel() { Send("level_start", "id", _analyticsService->Data()->currentLevel); }

void FirebaseHandler::LevelFinished() {
    auto data = _analyticsService->Data();
    Send("level_finish", "id", data->currentLevel);
    data->currentLevel = Utils::Count::Add(data->currentLevel, 1);
    _analyticsService->SaveData(data);
}

void FirebaseHandler::StepsLastComplete(std::int32_t steps) { Send("steps_last_complete", "steps", steps); }

void FirebaseHandler::SaveCurrentStepsAndTime(std::int32_t steps) {
    auto data = _analyticsService->Data();
    data->sessionEnd = Now();
    data->stepsLastLeave = steps;
    _analyticsService->SaveData(data);
}

void FirebaseHandler::ShowRate() {
    auto data = _analyticsService->Data();
    data->showedRate = true;
    _analyticsService->SaveData(data);
}

std::int32_t FirebaseHandler::CurrentLevel() const { return _analyticsService->Data()->currentLevel; }
bool FirebaseHandler::ShowedRate() const { return _analyticsService->Data()->showedRate; }

void FirebaseHandler::MenuStart() { sdk_->LogEvent("menu_status"); }
void FirebaseHandler::HintButton() { sdk_->LogEvent("button_hint"); }
void FirebaseHandler::WandButton() { sdk_->LogEvent("button_wand"); }
void FirebaseHandler::ShuffleButton() { sdk_->LogEvent("button_shuffle"); }
void FirebaseHandler::PushToHintCard() { sdk_->LogEvent("push_to_hint_card"); }
void FirebaseHandler::RateApp(std::int32_t stars) { Send("rate_app", "stars", stars); }
void FirebaseHandler::CloseRate() { sdk_->LogEvent("close_rate_app"); }

}  // namespace FirebaseWrapper
