/*
 * Imitates an ad network with a timer and the settings. Preload reports its start and waits out
 * the delay; then Loaded settles the outcome and reports it to the listener. A successful load
 * sets _isLoaded, which Show takes back before it reports the states of a whole showing within the
 * one call. Without a listener the reports are dropped, so ListenState belongs before the first
 * Preload.
 */
#include "ads/emulator/AdManagerEmulator.h"

#include <utility>

#include "ads/AdResponse.h"
#include "engine/core/Log.h"
#include "engine/rx/Observable.h"

namespace Ads::Emulator {

AdManagerEmulator::AdManagerEmulator(std::shared_ptr<IAdEmulatorSettings> emulatorSettings, EAdType adType,
                                     std::optional<EAdState> completeAfter)
    : _emulatorSettings(std::move(emulatorSettings)), _adType(adType), _completeAfter(completeAfter) {}

AdManagerEmulator::~AdManagerEmulator() { Dispose(); }

bool AdManagerEmulator::PreloadAutomatically() const { return _emulatorSettings->PreloadAutomatically(); }

std::string AdManagerEmulator::TypeText() const { return ToString(_adType); }

void AdManagerEmulator::Report(EAdState state) {
    if (_state) _state(state, std::string(), AdResponse::Empty());
}

void AdManagerEmulator::Preload(std::shared_ptr<IAdRequest>) {
    Report(EAdState::Preload);
    const std::uint64_t number = _nextTimer++;
    _disposables[number] = Engine::Rx::Observable::Timer(_emulatorSettings->DelayTimeS()).Subscribe([this, number](const std::int64_t&) {
        _disposables.erase(number);
        Loaded();
    });
}

void AdManagerEmulator::Dispose() {
    // The map is emptied before the timers are disposed, so a repeated call, such as the
    // destructor's, finds nothing left to do.
    auto pending = std::move(_disposables);
    _disposables.clear();
    for (auto& [number, timer] : pending) timer->Dispose();
}

void AdManagerEmulator::Loaded() {
    const std::int32_t failsInRow = _emulatorSettings->LoadFailsInRow();
    // With LoadFailsInRow at 2, the first two loads fail as _failCount goes from 0 to 2; the third
    // takes the other branch and sets it back to 0.
    if (failsInRow != 0 && _failCount < failsInRow) {
        Report(EAdState::Fail);
        ++_failCount;
    } else {
        const EAdState outcome = _emulatorSettings->AdState();
        _isLoaded = outcome != EAdState::Fail && outcome != EAdState::Forbidden;
        Report(_isLoaded ? EAdState::Loaded : EAdState::Fail);
        _failCount = 0;
    }
    Engine::Core::Log::Message("[AdManagerEmulator] Preload " + TypeText());
}

void AdManagerEmulator::Show(std::shared_ptr<IAdRequest>) {
    Engine::Core::Log::Message("[AdManagerEmulator] Show ad of type " + TypeText() + " and complete");
    // The shown ad is used up before anyone hears of it, so a load asked for on Close starts afresh.
    const bool hadAd = std::exchange(_isLoaded, false);
    // A copy, so a listener that stores another action during the reports does not change the one
    // this show runs.
    const std::function<void()> complete = hadAd ? _complete : nullptr;
    for (const EAdState state : {EAdState::Open, EAdState::Complete, EAdState::Close}) {
        Report(state);
        if (complete && _completeAfter == state) complete();
    }
}

void AdManagerEmulator::Hide() { Engine::Core::Log::Message("[AdManagerEmulator] Banner hide"); }

}  // namespace Ads::Emulator
