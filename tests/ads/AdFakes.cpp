/*
 * Builds the listener and the signal bus that the ad tests share. Each listener slot is a small
 * object that appends one line to a journal when called. All slots of a listener hold the same
 * journal, so its lines show the order of calls across them and whatever else writes there.
 */
#include "tests/ads/AdFakes.h"

namespace AdsTest {
namespace {

// Serves each listener interface whose Handle takes no arguments; override makes a differing
// signature a compile error.
template <class I>
struct Slot final : I {
    std::shared_ptr<Journal> journal;
    std::string name;
    Slot(std::shared_ptr<Journal> j, std::string n) : journal(std::move(j)), name(std::move(n)) {}
    void Handle() override { journal->push_back("listener " + name); }
};

// For the two failure interfaces, whose flag is appended: "listener Fail True".
template <class I>
struct FailSlot final : I {
    std::shared_ptr<Journal> journal;
    std::string name;
    FailSlot(std::shared_ptr<Journal> j, std::string n) : journal(std::move(j)), name(std::move(n)) {}
    void Handle(bool networkOrHttpError) override {
        journal->push_back("listener " + name + (networkOrHttpError ? " True" : " False"));
    }
};

// Writes only the new state; the request is ignored.
struct ChangedSlot final : Ads::IAdStateChangedListener {
    std::shared_ptr<Journal> journal;
    explicit ChangedSlot(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    void HandleChangeState(Ads::EAdState newState, std::shared_ptr<Ads::IAdRequest>) override {
        journal->push_back(std::string("listener Changed ") + Ads::ToString(newState));
    }
};

}  // namespace

std::shared_ptr<Engine::Di::SignalBus> BusWithSignalAd() {
    auto bus = std::make_shared<Engine::Di::SignalBus>();
    // Declared up front, so a SignalRecorder can subscribe to the returned bus at once.
    bus->DeclareSignal<Ads::SignalAd>();
    return bus;
}

std::shared_ptr<Ads::Listener> RecordingListener(const std::shared_ptr<Journal>& journal) {
    auto listener = std::make_shared<Ads::Listener>();
    // The name given here is the text tests compare, so renaming a slot changes the expected
    // journals.
    listener->PreloadListener(std::make_shared<Slot<Ads::IAdPreloadListener>>(journal, "Preload"));
    listener->FailListener(std::make_shared<FailSlot<Ads::IAdFailListener>>(journal, "Fail"));
    listener->FailToPlayListener(std::make_shared<FailSlot<Ads::IAdFailToPlayListener>>(journal, "FailToPlay"));
    listener->LoadedListener(std::make_shared<Slot<Ads::IAdLoadedListener>>(journal, "Loaded"));
    listener->OpenListener(std::make_shared<Slot<Ads::IAdOpenListener>>(journal, "Open"));
    listener->CloseListener(std::make_shared<Slot<Ads::IAdCloseListener>>(journal, "Close"));
    listener->ForbiddenListener(std::make_shared<Slot<Ads::IAdForbiddenListener>>(journal, "Forbidden"));
    listener->CompleteListener(std::make_shared<Slot<Ads::IAdCompleteListener>>(journal, "Complete"));
    listener->StateChangedListener(std::make_shared<ChangedSlot>(journal));
    return listener;
}

}  // namespace AdsTest
