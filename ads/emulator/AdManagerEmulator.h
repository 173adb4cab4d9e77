#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/IAdManager.h"
#include "ads/emulator/IAdEmulatorSettings.h"
#include "engine/rx/Disposable.h"

namespace Ads::Emulator {

// A network-side manager that needs no ad network: a load answers after the settings' delay on a
// main-thread timer, a show reports Open, Complete and Close at once. The subclasses stand for the
// three kinds of ad; each reports its own kind. The interstitial's and the rewarded video's
// Complete action runs as a network's would, but only for a show that had an ad loaded.
class AdManagerEmulator : public virtual IAdManager, public Engine::Rx::IDisposable {
public:
    AdManagerEmulator(const AdManagerEmulator&) = delete;  // its timers call back into it
    AdManagerEmulator& operator=(const AdManagerEmulator&) = delete;
    ~AdManagerEmulator() override;

    void Configure() override {}
    [[nodiscard]] bool PreloadAutomatically() const override;
    void ListenState(AdStateCallback action) override { _state = std::move(action); }
    [[nodiscard]] ESdkType GetSdkType() const override { return ESdkType::Emulator; }
    [[nodiscard]] EAdType GetAdType() const override { return _adType; }
    void RequestAllow(std::shared_ptr<IAdRequest>, std::function<void()>) override {}
    [[nodiscard]] bool IsAdsForbidden() const override { return false; }
    [[nodiscard]] bool IsLoaded(std::shared_ptr<IAdRequest>) override { return _isLoaded; }
    void Preload(std::shared_ptr<IAdRequest> adRequest) override;
    void Show(std::shared_ptr<IAdRequest> adRequest) override;
    // Drops the loads still waiting for their timer.
    void Dispose() override;
    void Hide();

    // Loads waiting for their timer.
    [[nodiscard]] std::size_t PendingLoads() const noexcept { return _disposables.size(); }

protected:
    // completeAfter: the reported state after which the stored Complete action runs; none for a banner.
    AdManagerEmulator(std::shared_ptr<IAdEmulatorSettings> emulatorSettings, EAdType adType,
                      std::optional<EAdState> completeAfter);
    void SetComplete(std::function<void()> action) { _complete = std::move(action); }

private:
    void Report(EAdState state);
    void Loaded();
    [[nodiscard]] std::string TypeText() const;

    // The pending load timers by number; each leaves the list when it fires.
    std::map<std::uint64_t, Engine::Rx::DisposablePtr> _disposables;
    std::uint64_t _nextTimer = 0;
    std::shared_ptr<IAdEmulatorSettings> _emulatorSettings;
    AdStateCallback _state;
    bool _isLoaded = false;
    std::int32_t _failCount = 0;
    EAdType _adType;
    std::optional<EAdState> _completeAfter;
    std::function<void()> _complete;
};

}  // namespace Ads::Emulator
