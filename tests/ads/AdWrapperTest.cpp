/*
 * Checks the ad wrappers, which sit between a manager's state reports and the request listener,
 * the change action and the signal bus. A test makes a wrapper, asks it to preload or show, then
 * plays the network by calling Report on the scripted manager and compares the journal, where the
 * manager's calls and the wrapper's announcements stand in order. Two sources of time are kept
 * apart: the fixed clock measures durations, and the scheduler runs the retry timers. Much of the
 * file turns on the difference between a load asked for with a request, which is announced, and a
 * background load, which stays silent and retries by itself. The last tests cover the small value
 * types: listener slots, ad places and the signal's field list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/AdPlace.h"
#include "ads/AdRequest.h"
#include "ads/BannerWrapper.h"
#include "ads/InterstitialWrapper.h"
#include "ads/RewardVideoWrapper.h"
#include "ads/SignalAd.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/MainThreadScheduler.h"
#include "tests/ads/AdFakes.h"
#include "tests/support/EngineHarness.h"
#include "tests/utils/Fakes.h"
#include "utils/NetworkConnectionChecker.h"

namespace {

using Ads::EAdState;
using AdsTest::Journal;

// One wrapper over a scripted manager, a clock, a connection check over a recording HTTP client
// (the app is offline unless a test says so, so the check answers at once) and a fresh scheduler.
class AdWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Rx::MainThreadScheduler::SetDefault(scheduler);
        // Must be set before a failure is reported, since the reachability decides whether the
        // connection check answers at once or sends a request.
        application.internetReachability(Engine::Core::NetworkReachability::NotReachable);
    }
    void TearDown() override { Engine::Rx::MainThreadScheduler::SetDefault(nullptr); }

    template <class Wrapper = Ads::RewardVideoWrapper>
    std::shared_ptr<Wrapper> Make() {
        auto wrapper = std::make_shared<Wrapper>(manager, bus, checker, clock);
        wrapper->Configure();
        // Adds the "action" entries, so these appear just for wrappers made through this helper.
        wrapper->SetChangeStateAction([this](EAdState state, std::shared_ptr<Ads::IAdRequest>) {
            journal->push_back(std::string("action ") + Ads::ToString(state));
        });
        // Configure makes the manager write an entry of its own; clearing here lets tests start
        // from an empty journal.
        journal->clear();
        return wrapper;
    }
    // Each call builds a new request with its own recording listener, yet they all write into the
    // one journal.
    std::shared_ptr<Ads::AdRequest> Request() {
        return std::make_shared<Ads::AdRequest>(Ads::AdPlace("menu.stick"), AdsTest::RecordingListener(journal));
    }
    void Step(double seconds) {
        // Rounds to quarter-second frames, so 40 s is 160 frames. This moves the scheduler alone;
        // durations in the signals change through clock->Advance.
        for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5); ++i) scheduler->AdvanceFrame(0.25f);
    }

    TestSupport::LogRecorder log;
    std::shared_ptr<Engine::Rx::MainThreadScheduler> scheduler = std::make_shared<Engine::Rx::MainThreadScheduler>();
    // Members are built in the order they are declared, so the journal has to come before the
    // manager and the recorder that take it. In the same way the bus precedes the recorder, and
    // the application and the HTTP client precede the checker.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<AdsTest::ScriptedAdManager> manager = std::make_shared<AdsTest::ScriptedAdManager>(journal);
    std::shared_ptr<Engine::Di::SignalBus> bus = AdsTest::BusWithSignalAd();
    AdsTest::SignalRecorder signals{*bus, journal};
    std::shared_ptr<AdsTest::FixedClock> clock = std::make_shared<AdsTest::FixedClock>();
    Engine::Core::Application application;
    std::shared_ptr<UtilsTest::FakeHttpClient> http = std::make_shared<UtilsTest::FakeHttpClient>();
    std::shared_ptr<Utils::NetworkConnectionChecker> checker =
        std::make_shared<Utils::NetworkConnectionChecker>(application, http, Utils::NetworkConnectionChecker::Settings{"http://127.0.0.1:9/ip"});
};

TEST_F(AdWrapperTest, ImmediateModeHandlesEachStateByItsRow) {
    struct Case {
        EAdState state;
        Journal expected;  // after the state is reported
        // Whether the signal carries the 2.5 s that pass between the Preload report and the tested
        // state.
        bool duration;
        bool failure;  // Error and NetworkOrHttpError set
    };
    const std::vector<Case> cases = {
        {EAdState::None, {}, false, false},
        {EAdState::Preload, {"listener Preload", "listener Changed Preload", "action Preload", "signal Preload"}, false, false},
        {EAdState::Fail,
         {"listener Fail True", "listener Changed Fail", "action Fail", "signal Fail", "manager Preload"}, true, true},
        {EAdState::FailToPlay,
         {"listener FailToPlay True", "listener Changed FailToPlay", "action FailToPlay", "signal FailToPlay", "manager Preload"},
         true, true},
        {EAdState::Loaded, {"listener Loaded", "listener Changed Loaded", "action Loaded", "signal Loaded"}, true, false},
        {EAdState::Open, {"listener Open", "listener Changed Open", "action Open", "signal Open"}, false, false},
        {EAdState::Close, {"listener Close", "listener Changed Close", "action Close", "signal Close", "manager Preload"}, true, false},
        {EAdState::Complete, {"listener Complete", "listener Changed Complete", "action Complete", "signal Complete"}, true, false},
        {EAdState::Clicked, {"signal Clicked"}, false, false},
        {EAdState::Forbidden, {"listener Forbidden", "listener Changed Forbidden", "action Forbidden", "signal Forbidden"}, true, false},
        // Both flags stay as they were (waiting), so the re-preload is refused.
        {EAdState::Expire, {"signal Expire"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Ads::ToString(c.state));
        // A new wrapper brings the flags back to their starting values, while the manager, bus and
        // clock are shared by the whole table.
        auto wrapper = Make();
        wrapper->Preload(Request());
        manager->Report(EAdState::Preload);  // starts the measured time
        clock->Advance(2.5);
        // Removes what the setup reported, so the expected entries belong to the single report
        // below.
        journal->clear();
        signals.signals.clear();

        // The same error text goes in with each state, which shows that the signal takes it over
        // for the two failures and leaves it out elsewhere.
        manager->Report(c.state, "No fill");

        EXPECT_EQ(*journal, c.expected);
        // None is swallowed completely: no journal entry and no signal, so there is nothing
        // further to look at.
        if (c.state == EAdState::None) {
            EXPECT_TRUE(signals.signals.empty());
            continue;
        }
        // An assertion that stops the test, because front() on an empty vector is undefined.
        ASSERT_EQ(signals.signals.size(), 1u);
        const Ads::SignalAd& signal = signals.signals.front();
        EXPECT_EQ(signal.State, c.state);
        EXPECT_EQ(signal.AdType, Ads::EAdType::Video);
        EXPECT_EQ(signal.SdkType, Ads::ESdkType::Emulator);
        EXPECT_EQ(signal.AdPlace, Ads::AdPlace("menu.stick"));
        EXPECT_EQ(signal.AdResponse, manager->response);
        EXPECT_EQ(signal.Duration, c.duration ? std::optional<double>(2.5) : std::nullopt);
        EXPECT_EQ(signal.Error, c.failure ? std::optional<std::string>("No fill") : std::nullopt);
        // The app is offline, so the failures carry true. For the other states the field stays
        // unset, which is not the same as false.
        EXPECT_EQ(signal.NetworkOrHttpError, c.failure ? std::optional<bool>(true) : std::nullopt);
    }
}

TEST_F(AdWrapperTest, DurationIsLeftOutWhenNoRequestTimeWasRecorded) {
    auto wrapper = Make();
    wrapper->Preload(Request());  // the manager never reports Preload, as the network's don't
    // The clock moves, but with no starting point the four seconds must not turn into a duration.
    clock->Advance(4);
    manager->Report(EAdState::Loaded);
    ASSERT_EQ(signals.signals.size(), 1u);
    EXPECT_FALSE(signals.signals[0].Duration.has_value());

    wrapper->Show(Request());  // a show starts the measured time
    clock->Advance(30);
    manager->Report(EAdState::Complete);
    // Counted from the show: 30 s, not the 34 s since the preload.
    EXPECT_EQ(signals.signals.back().Duration, std::optional<double>(30.0));
}

TEST_F(AdWrapperTest, CloseAfterCompleteSkipsTheCloseListener) {
    auto wrapper = Make();
    wrapper->Preload(Request());
    manager->Report(EAdState::Loaded);
    wrapper->Show(Request());
    manager->Report(EAdState::Complete);
    // From here on the journal covers the close alone. The state-changed listener, the action and
    // the signal still hear of it; just the dedicated close listener is left out.
    journal->clear();
    manager->Report(EAdState::Close);
    EXPECT_EQ(*journal, (Journal{"listener Changed Close", "action Close", "signal Close", "manager Preload"}));

    // A show that is closed without being watched to the end does call it.
    manager->Report(EAdState::Loaded);
    // The Loaded report before this line answers the load that the close asked for. Without it the
    // wrapper would refuse the show.
    wrapper->Show(Request());
    journal->clear();
    manager->Report(EAdState::Close);
    EXPECT_EQ(journal->front(), "listener Close");
}

TEST_F(AdWrapperTest, ClickedClearsTheLoadedFlagSoAShowIsRefused) {
    auto wrapper = Make();
    wrapper->Preload(Request());
    manager->Report(EAdState::Loaded);
    // The click takes away the loaded flag that the report before it had set.
    manager->Report(EAdState::Clicked);
    // This request has no place, which is why the expected log text has nothing between "place"
    // and the comma.
    wrapper->Show(std::make_shared<Ads::AdRequest>());
    EXPECT_EQ(manager->shows, 0);
    EXPECT_TRUE(log.Contains(Engine::Core::LogType::Log, "[AbstractAdWrapper] Show on place , _isLoaded: False"));
    EXPECT_TRUE(log.Contains(Engine::Core::LogType::Log, "[AbstractAdWrapper] Show on place , _isLoaded should be true"));

    manager->Report(EAdState::Loaded);
    // After the second Loaded report the show goes through, so the earlier refusal left no lasting
    // block.
    wrapper->Show(Request());
    EXPECT_EQ(manager->shows, 1);
    EXPECT_TRUE(log.Contains(Engine::Core::LogType::Log,
                             "[AbstractAdWrapper] Show on place Place: menu.stick, _isLoaded: True"));
}

TEST_F(AdWrapperTest, APreloadWhileWaitingIsRefusedButKeepsTheNewRequestAndMode) {
    auto wrapper = Make();
    // Starts a background load with no request. It is still unanswered when the next line asks for
    // another.
    wrapper->PreloadOnly();
    wrapper->Preload(Request());
    // Still one: the second call did not reach the manager, although its request and mode were
    // taken over.
    EXPECT_EQ(manager->preloads, 1);
    EXPECT_TRUE(log.Contains(Engine::Core::LogType::Log,
                             "[AbstractAdWrapper] InternalPreload on place Place: menu.stick, _isLoaded and _isWaitPreload should be false"));
    journal->clear();
    manager->Report(EAdState::Loaded);  // now in immediate mode, for the second request
    // PreloadOnly was given no listener, so this entry can only come from the refused call's
    // request.
    EXPECT_EQ(journal->front(), "listener Loaded");
}

TEST_F(AdWrapperTest, DelayedModeFiresNoSignalAndRetriesAFailingNetworkWithAGrowingWait) {
    auto wrapper = Make<Ads::InterstitialWrapper>();
    manager->failNextPreloads = 4;  // each of the first four loads fails inside Preload itself
    wrapper->PreloadOnly();
    // Long enough for the four retries, the last of which starts at 15 s. The fifth load does not
    // fail, so no further timer follows.
    Step(40);

    EXPECT_EQ(manager->preloads, 5);
    EXPECT_EQ(manager->deepestPreload, 1);  // never a load from inside a report
    // Starting times of the loads. The waits between them double: 1, 2, 4 and 8 seconds.
    EXPECT_EQ(manager->preloadTimes, (std::vector<double>{0, 1, 3, 7, 15}));
    EXPECT_TRUE(signals.signals.empty());
    // The change action is silent too, so background failures do not reach the owner of the
    // wrapper.
    EXPECT_TRUE(std::find(journal->begin(), journal->end(), "action Fail") == journal->end());

    // The fifth load answers; a success resets the wait.
    manager->Report(EAdState::Loaded);
    EXPECT_EQ(wrapper->RetryDelaySeconds(), Ads::AbstractAdWrapper::FirstRetrySeconds);
    EXPECT_TRUE(signals.signals.empty());
}

TEST_F(AdWrapperTest, TheRetryWaitStopsGrowingAtOneMinute) {
    auto wrapper = Make<Ads::InterstitialWrapper>();
    // Far more failures than there are loads in ten minutes, so the wait never gets a success to
    // reset it.
    manager->failNextPreloads = 1000;
    wrapper->PreloadOnly();
    Step(600);
    // After the wait of 32 s doubling would give 64, which is cut to 60. The load at 63 s is
    // therefore followed by one at 123 s, not 127 s.
    EXPECT_EQ(wrapper->RetryDelaySeconds(), Ads::AbstractAdWrapper::LongestRetrySeconds);
    // 0, 1, 3, 7, 15, 31, 63, then one a minute: 123, 183, ..., 543; 603 is not reached.
    EXPECT_EQ(manager->preloads, 7 + 8);
}

TEST_F(AdWrapperTest, DisposeDropsAWaitingRetry) {
    auto wrapper = Make<Ads::InterstitialWrapper>();
    manager->failNextPreloads = 1;
    // The load fails inside this call and leaves a retry timer of one second behind.
    wrapper->PreloadOnly();
    wrapper->Dispose();
    // Five seconds would have fired that timer, so a count of one shows that Dispose removed it.
    Step(5);
    EXPECT_EQ(manager->preloads, 1);
}

TEST_F(AdWrapperTest, FailInImmediateModeWaitsForTheConnectionCheck) {
    // With a reachable network the check has to send an HTTP request, so its answer comes later,
    // when the test gives it.
    application.internetReachability(Engine::Core::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto wrapper = Make();
    wrapper->Preload(Request());
    clock->Advance(1);
    journal->clear();
    manager->Report(EAdState::Fail, "No fill");
    // The re-preload is asked at once; the listener and the signal wait for the check's answer.
    EXPECT_EQ(*journal, Journal{"manager Preload"});
    // Answer below needs an open request, so the test stops here if there is none.
    ASSERT_EQ(http->open(), 1u);

    clock->Advance(2);
    http->Answer(200, "127.0.0.1");
    // "False" is the network error flag: the check succeeded, so the failure lies with the ad and
    // not the connection. The late report still reaches the request's listener, even though the
    // next load has already been asked for.
    EXPECT_EQ(*journal, (Journal{"manager Preload", "listener Fail False", "listener Changed Fail", "action Fail", "signal Fail"}));
    ASSERT_EQ(signals.signals.size(), 1u);
    EXPECT_FALSE(signals.signals[0].Duration.has_value());  // no request time was ever recorded
    EXPECT_EQ(signals.signals[0].NetworkOrHttpError, std::optional<bool>(false));
    EXPECT_EQ(signals.signals[0].Error, std::optional<std::string>("No fill"));
}

TEST_F(AdWrapperTest, FailWithACheckThatFailsAtOnceReportsBeforeTheRePreload) {
    auto wrapper = Make();
    wrapper->Preload(Request());
    journal->clear();
    manager->Report(EAdState::FailToPlay, "Fail to play");
    // The offline check answers inside Report, so the announcement comes first and the new load
    // last, the reverse of the test with a pending check.
    EXPECT_EQ(*journal, (Journal{"listener FailToPlay True", "listener Changed FailToPlay", "action FailToPlay",
                                 "signal FailToPlay", "manager Preload"}));
    EXPECT_EQ(signals.signals.at(0).NetworkOrHttpError, std::optional<bool>(true));
}

TEST_F(AdWrapperTest, AManagerThatFailsAtOnceInImmediateModeCannotRecurse) {
    manager->failNextPreloads = 3;
    auto wrapper = Make();
    wrapper->Preload(Request());
    // The first failure starts the second load directly. That one fails as a background load, and
    // the remaining two are started by timers well within ten seconds. The fourth load does not
    // fail.
    Step(10);
    EXPECT_EQ(manager->preloads, 4);
    EXPECT_LE(manager->deepestPreload, 2);  // the first failure's own re-preload, then only timers
    EXPECT_EQ(signals.signals.size(), 1u);  // only the immediate-mode failure is announced
}

TEST_F(AdWrapperTest, AStateOutsideTheEnumerationThrowsAndChangesNothing) {
    auto wrapper = Make();
    wrapper->Preload(Request());
    manager->Report(EAdState::Loaded);
    try {
        // The exception passes through Report to its caller, so it can be caught here.
        manager->Report(static_cast<EAdState>(11));
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("(Parameter 'state')"), std::string::npos);
    }
    // The show is accepted, which proves that the loaded flag set before the bad state survived
    // the exception.
    wrapper->Show(Request());
    EXPECT_EQ(manager->shows, 1);
}

TEST_F(AdWrapperTest, BannerWrapperHidesThroughItsManagerAndForwardsTheQueries) {
    // Built by hand, because the helper clears the journal after Configure and would lose the
    // "manager Configure" entry expected below.
    auto wrapper = std::make_shared<Ads::BannerWrapper>(manager, bus, checker, clock);
    wrapper->Configure();
    wrapper->Hide();
    EXPECT_FALSE(wrapper->IsLoaded(Request()));
    EXPECT_FALSE(wrapper->IsAdsForbidden());
    EXPECT_EQ(*journal, (Journal{"manager Configure", "manager Hide"}));
}

TEST(Listener, CreateFillsTheSlotsTheObjectImplements) {
    // Implements two of the listener interfaces, so the remaining slots must stay null.
    struct Both final : Ads::IAdLoadedListener, Ads::IAdStateChangedListener {
        void Handle() override {}
        void HandleChangeState(EAdState, std::shared_ptr<Ads::IAdRequest>) override {}
    };
    auto both = std::make_shared<Both>();
    auto request = Ads::AdRequest::Create("menu", both);
    auto listener = request->GetListener();
    ASSERT_NE(listener, nullptr);
    // The object has two base classes, each with an address of its own, so the slot is compared
    // with the matching base pointer.
    EXPECT_EQ(listener->LoadedListener().get(), static_cast<Ads::IAdLoadedListener*>(both.get()));
    EXPECT_EQ(listener->StateChangedListener().get(), static_cast<Ads::IAdStateChangedListener*>(both.get()));
    EXPECT_EQ(listener->PreloadListener(), nullptr);
    EXPECT_EQ(listener->CloseListener(), nullptr);
    EXPECT_EQ(request->GetPlace(), Ads::AdPlace("menu"));
    EXPECT_FALSE(Ads::AdRequest::Empty()->GetPlace().has_value());
    EXPECT_EQ(Ads::AdRequest::Empty()->GetListener(), nullptr);
}

TEST(AdPlace, GetEventSplitsAtDotsDroppingEmptyPieces) {
    using Map = std::map<std::string, std::string>;
    struct Case {
        std::string place;
        // Holds either the plain text or a map with one key and its value, depending on how many
        // pieces the split leaves.
        Ads::AdPlace::Event expected;
    };
    // One piece or none gives back the text unchanged; two pieces become key and value.
    // ".menu..stick." splits into five pieces, three of them empty, and so ends up equal to
    // "menu.stick".
    const std::vector<Case> cases = {
        {"menu", std::string("menu")},
        {"menu.", std::string("menu.")},  // one piece: the text itself, dot and all
        {"menu.stick", Map{{"menu", "stick"}}},
        {".menu..stick.", Map{{"menu", "stick"}}},
        {"", std::string("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(Ads::AdPlace(c.place).GetEvent(), c.expected);
    }
    try {
        (void)Ads::AdPlace("a.b.c").GetEvent();
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        // Three pieces fit neither form. The message repeats the whole place, so the bad text can
        // be found from the log.
        EXPECT_STREQ(error.what(), "[AdPlace] Event keys more 2! Event: a.b.c");
    }
}

TEST(AdPlace, ComparesByTextAndPrintsItself) {
    EXPECT_EQ(Ads::AdPlace("menu"), Ads::AdPlace("menu"));
    EXPECT_NE(Ads::AdPlace("menu"), Ads::AdPlace("Menu"));
    // Hashing follows the text, as equality does, so equal places land in the same bucket. A
    // default place hashes to zero.
    EXPECT_EQ(std::hash<Ads::AdPlace>{}(Ads::AdPlace("menu")), std::hash<std::string>{}("menu"));
    EXPECT_EQ(std::hash<Ads::AdPlace>{}(Ads::AdPlace()), 0u);
    EXPECT_EQ(Ads::AdPlace("menu").ToString(), "Place: menu");
}

TEST(SignalAd, DescribesItsFieldsInDeclarationOrderForAnalytics) {
    const auto& info = Engine::Di::SignalTypeInfo::Of<Ads::SignalAd>();
    EXPECT_EQ(info.name, "SignalAd");
    EXPECT_TRUE(info.isAnalytic);
    std::vector<std::string> names;
    for (const auto& field : info.fields) names.push_back(field.name);
    // The order matters beyond the names: the checks below reach the fields by index, so moving a
    // field shifts them.
    EXPECT_EQ(names, (std::vector<std::string>{"AdPlace", "AdType", "State", "SdkType", "AdResponse", "Duration", "Error",
                                               "NetworkOrHttpError"}));

    Ads::SignalAd signal;
    signal.AdType = Ads::EAdType::Interstitial;
    signal.State = EAdState::Fail;
    signal.SdkType = Ads::ESdkType::Appodeal;
    using Engine::Di::FieldValue;
    // Enumerations are handed to analytics as their names, not as numbers.
    EXPECT_EQ(info.fields[1].get(&signal), FieldValue(std::string("Interstitial")));
    EXPECT_EQ(info.fields[2].get(&signal), FieldValue(std::string("Fail")));
    EXPECT_EQ(info.fields[3].get(&signal), FieldValue(std::string("Appodeal")));
    // Place, response, duration, error and the network flag have not been set, and each reads as
    // monostate, meaning no value.
    for (std::size_t unset : {0u, 4u, 5u, 6u, 7u}) EXPECT_TRUE(std::holds_alternative<std::monostate>(info.fields[unset].get(&signal)));
    signal.Duration = 1.5;
    signal.Error = "";
    signal.NetworkOrHttpError = false;
    EXPECT_EQ(info.fields[5].get(&signal), FieldValue(1.5));
    EXPECT_EQ(info.fields[6].get(&signal), FieldValue(std::string()));  // set but empty is still sent
    // A flag set to false has to stay distinct from one that was never set.
    EXPECT_EQ(info.fields[7].get(&signal), FieldValue(false));
}

}  // namespace
