#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdResponse.h"
#include "ads/IBannerManager.h"
#include "ads/IInterstitialManager.h"
#include "ads/IRewardVideoManager.h"
#include "ads/Listener.h"
#include "ads/SignalAd.h"
#include "ads/StateListeners.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/MainThreadScheduler.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "utils/IDateTimeService.h"

// Fakes of the ad layer's neighbours: a manager the test scripts, a clock it sets, a listener and
// a signal recorder that write into one journal, so the order of calls across them shows.
namespace AdsTest {

using Journal = std::vector<std::string>;

// A network-side manager that reports only what the test tells it to. Preload and Show write
// themselves into the journal; failNextPreloads makes that many loads fail inside Preload itself,
// as a network that fails at once does.
class ScriptedAdManager final : public Ads::IBannerManager, public Ads::IInterstitialManager, public Ads::IRewardVideoManager {
public:
    explicit ScriptedAdManager(std::shared_ptr<Journal> journal, Ads::EAdType type = Ads::EAdType::Video)
        : journal_(std::move(journal)), type_(type) {}

    bool preloadAutomatically = true;
    int failNextPreloads = 0;
    int preloads = 0;
    int shows = 0;
    int deepestPreload = 0;  // Preload calls on the stack at once, at worst
    std::vector<double> preloadTimes;  // the scheduler's time at each Preload
    std::shared_ptr<Ads::IAdResponse> response = std::make_shared<Ads::AdResponse>();

    void Report(Ads::EAdState state, const std::string& error = "") {
        if (state_) state_(state, error, response);
    }

    void Configure() override { journal_->push_back("manager Configure"); }
    bool PreloadAutomatically() const override { return preloadAutomatically; }
    void ListenState(Ads::AdStateCallback action) override { state_ = std::move(action); }
    Ads::ESdkType GetSdkType() const override { return Ads::ESdkType::Emulator; }
    Ads::EAdType GetAdType() const override { return type_; }
    void RequestAllow(std::shared_ptr<Ads::IAdRequest>, std::function<void()>) override {}
    bool IsAdsForbidden() const override { return false; }
    bool IsLoaded(std::shared_ptr<Ads::IAdRequest>) override { return false; }
    void Preload(std::shared_ptr<Ads::IAdRequest>) override {
        ++preloads;
        preloadTimes.push_back(Engine::Rx::MainThreadScheduler::Default()->Time());
        journal_->push_back("manager Preload");
        ++depth_;
        deepestPreload = std::max(deepestPreload, depth_);
        if (failNextPreloads > 0) {
            --failNextPreloads;
            Report(Ads::EAdState::Fail, "No fill");
        }
        --depth_;
    }
    void Show(std::shared_ptr<Ads::IAdRequest>) override {
        ++shows;
        journal_->push_back("manager Show");
    }
    void Hide() override { journal_->push_back("manager Hide"); }
    void Complete(std::function<void()> action) override { complete = std::move(action); }
    std::function<void()> complete;

private:
    std::shared_ptr<Journal> journal_;
    Ads::EAdType type_;
    Ads::AdStateCallback state_;
    int depth_ = 0;
};

class FixedClock final : public Utils::IDateTimeService {
public:
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    void Advance(double seconds) {
        now += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    }
    Utils::DateTimeOffset UtcNow() override { return {now, std::chrono::seconds(0)}; }
    Utils::DateTimeOffset Now() override { return UtcNow(); }
};

// A listener with every slot set; each slot writes "listener <slot>" into the journal (with the
// network flag for the two failure slots, the state for the state-changed slot).
std::shared_ptr<Ads::Listener> RecordingListener(const std::shared_ptr<Journal>& journal);

// A bus on which SignalAd is declared.
std::shared_ptr<Engine::Di::SignalBus> BusWithSignalAd();

// Keeps every SignalAd fired on the bus and writes "signal <state>" into the journal.
class SignalRecorder {
public:
    SignalRecorder(Engine::Di::SignalBus& bus, std::shared_ptr<Journal> journal) {
        subscription_ = bus.Subscribe<Ads::SignalAd>([this, journal](const Ads::SignalAd& signal) {
            signals.push_back(signal);
            journal->push_back(std::string("signal ") + Ads::ToString(signal.State));
        });
    }
    ~SignalRecorder() { subscription_->Dispose(); }
    SignalRecorder(const SignalRecorder&) = delete;
    SignalRecorder& operator=(const SignalRecorder&) = delete;
    std::vector<Ads::SignalAd> signals;

private:
    Engine::Rx::DisposablePtr subscription_;
};

class FixedPlayerSettingsService final : public Shell::IPlayerSettingsService {
public:
    std::shared_ptr<Shell::PlayerSettings> settings = std::make_shared<Shell::PlayerSettings>();
    int saves = 0;
    std::shared_ptr<Shell::PlayerSettings> Settings() override { return settings; }
    void SaveSettings(std::shared_ptr<Shell::PlayerSettings> record) override {
        settings = std::move(record);
        ++saves;
    }
};

}  // namespace AdsTest
