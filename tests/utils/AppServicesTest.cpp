// The small app services: app version, first start, mail link, vibration, delayed actions and
// the countdown.
#include "engine/core/Application.h"
#include "engine/rx/MainThreadScheduler.h"
#include "tests/utils/Fakes.h"
#include "utils/AppVersionService.h"
#include "utils/FirstStartService.h"
#include "utils/InMemoryPlayerPrefsManager.h"
#include "utils/IntervalTimeManager.h"
#include "utils/MailService.h"
#include "utils/ScheduledExecutorService.h"
#include "utils/VibrationService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Utils::InMemoryPlayerPrefsManager;

TEST(AppVersionService, RecordsTheRunningVersionAtStartAndReadsItFromTheEngine) {
    auto prefs = std::make_shared<InMemoryPlayerPrefsManager>();
    Engine::Core::Application application;
    application.version("2.3.1");
    Utils::AppVersionService service(prefs, application);
    // Constructing the service stores nothing; the version is written by Initialize.
    EXPECT_FALSE(prefs->HasKey("AppVersion"));
    service.Initialize();
    EXPECT_EQ(prefs->GetValue<std::string>("AppVersion"), "2.3.1");
    EXPECT_EQ(service.GetVersion(), (Utils::Version{2, 3, 1}));
}

// Runs the same test on both forms of the service, which differ in how they store the time.
// TypeParam stands for the form under test.
template <class Service>
struct FirstStartTest : ::testing::Test {
    std::shared_ptr<InMemoryPlayerPrefsManager> prefs = std::make_shared<InMemoryPlayerPrefsManager>();
    std::shared_ptr<UtilsTest::FakeDateTimeService> clock = std::make_shared<UtilsTest::FakeDateTimeService>();
    // Built from the two members above, so it has to stay declared after them.
    Service service{prefs, clock};
};
using FirstStartForms = ::testing::Types<Utils::FirstStartService, Utils::FirstStartStringService>;
TYPED_TEST_SUITE(FirstStartTest, FirstStartForms);

TYPED_TEST(FirstStartTest, OnlyTheVeryFirstStartRunsTheActionAndKeepsItsTime) {
    // With nothing stored yet the answer is empty, not a time of zero.
    EXPECT_EQ(this->service.GetFirstStartTimeUtc(), std::nullopt);
    int firstStarts = 0;
    this->service.SaveFirstStart([&] { ++firstStarts; });
    // The key tells whether the latest start was the first one: true now, and overwritten with
    // false by the second start. The template keyword is required because the fixture depends on
    // the type parameter.
    EXPECT_TRUE(this->prefs->template GetValue<bool>(TypeParam::FirstStartKey));
    const auto firstTime = std::chrono::system_clock::time_point(std::chrono::seconds(this->clock->unixSeconds));

    this->clock->unixSeconds += 3600;
    // A second service over the same preferences, an hour later, plays the part of a restart. It
    // must report the first time, not one that is 3600 seconds later.
    TypeParam restarted(this->prefs, this->clock);
    restarted.SaveFirstStart([&] { ++firstStarts; });
    EXPECT_EQ(firstStarts, 1);
    EXPECT_FALSE(this->prefs->template GetValue<bool>(TypeParam::FirstStartKey));
    EXPECT_EQ(restarted.GetFirstStartTimeUtc(), firstTime);
}

TEST(FirstStartService, TimeIsKeptAsUnixMilliseconds) {
    auto prefs = std::make_shared<InMemoryPlayerPrefsManager>();
    auto clock = std::make_shared<UtilsTest::FakeDateTimeService>();
    Utils::FirstStartService service(prefs, clock);
    // An action is optional: with null the time is still stored.
    service.SaveFirstStart(nullptr);
    // The clock counts seconds and the stored number milliseconds, hence the factor of 1000.
    EXPECT_EQ(prefs->GetValue<std::int64_t>("Game.FirstStartTimeTs"), clock->unixSeconds * 1000);
}

TEST(FirstStartStringService, TimeIsKeptAsInvariantGeneralText) {
    auto prefs = std::make_shared<InMemoryPlayerPrefsManager>();
    auto clock = std::make_shared<UtilsTest::FakeDateTimeService>();
    clock->unixSeconds = 1'700'000'000;  // 2023-11-14 22:13:20 UTC
    Utils::FirstStartStringService service(prefs, clock);
    service.SaveFirstStart(nullptr);
    EXPECT_EQ(prefs->GetValue<std::string>("Game.FirstStartTime"), "11/14/2023 22:13:20");
    // The stored form puts the month first and uses slashes. This day-first text with dots must be
    // refused instead of being read as some other date.
    prefs->SetValue("Game.FirstStartTime", "14.11.2023 22:13");
    Utils::FirstStartStringService reading(prefs, clock);
    EXPECT_THROW((void)reading.GetFirstStartTimeUtc(), std::invalid_argument);
}

TEST(MailService, PartsAreEscapedWithSpacesAsPercentTwenty) {
    Engine::Core::Application application;
    Utils::MailService service(application);
    service.Open({"help@example.org", "Two words", "a+b & c"});
    ASSERT_EQ(application.openedUrls().size(), 1u);
    // The plus and ampersand inside the body are escaped, since a bare ampersand would start a new
    // field. The body "a+b & c" becomes "a%2Bb%20%26%20c", with each space written as %20 and not
    // as a plus.
    EXPECT_EQ(application.openedUrls()[0], "mailto:help%40example.org?subject=Two%20words&body=a%2Bb%20%26%20c");
}

TEST(VibrationService, SwitchIsKeptAndSilencesVibrate) {
    auto prefs = std::make_shared<InMemoryPlayerPrefsManager>();
    Engine::Core::Application application;
    {
        Utils::VibrationService service(prefs, application);
        EXPECT_TRUE(service.Enabled());  // default on
        service.Vibrate();
        service.Enabled(false);
        service.Vibrate();
    }
    Utils::VibrationService afterRestart(prefs, application);
    afterRestart.Vibrate();
    // Of the three calls only the first counts. The second follows the switch being turned off,
    // and the third comes from a new service that reads the stored setting.
    EXPECT_EQ(application.vibrations(), 1);
    EXPECT_FALSE(prefs->GetValue<bool>("vibrationon"));
}

struct TimedTest : ::testing::Test {
    std::shared_ptr<Engine::Rx::MainThreadScheduler> scheduler = std::make_shared<Engine::Rx::MainThreadScheduler>();
    void Seconds(double seconds, double frame = 0.25) {
        // Advances frame by frame until the time has passed. The small margin keeps rounding
        // errors in t from adding a frame: 1.0 seconds at 0.25 gives four frames, at t = 0, 0.25,
        // 0.5 and 0.75.
        for (double t = 0; t < seconds - 1e-9; t += frame) scheduler->AdvanceFrame(static_cast<float>(frame));
    }
};

TEST_F(TimedTest, ScheduledActionsRunAfterTheirDelayUnlessDisposed) {
    Utils::ScheduledExecutorService service(scheduler);
    std::vector<std::string> ran;
    service.Schedule([&] { ran.push_back("soon"); }, 0.5f);
    service.Schedule([&] { ran.push_back("late"); }, 2.0f);
    // A null action is accepted, and its delay passes without any effect.
    service.Schedule(nullptr, 0.5f);
    Seconds(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"soon"}));
    service.Dispose();
    // Brings the total to 3 seconds, beyond the 2 seconds at which the late action was due, so its
    // absence is the work of Dispose.
    Seconds(2.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"soon"}));
    EXPECT_EQ(scheduler->ActiveTimerCount(), 0u);
}

TEST(ScheduledExecutorServiceEmpty, RunsAtOnce) {
    Utils::ScheduledExecutorServiceEmpty service;
    int runs = 0;
    // This variant has no scheduler and ignores the delay, so the action has run by the time
    // Schedule returns.
    service.Schedule([&] { ++runs; }, 10.0f);
    EXPECT_EQ(runs, 1);
}

struct CountdownTest : TimedTest {
    // The scheduler belongs to the base class, so it already exists when the timer is built.
    Utils::IntervalTimeManager timer{scheduler};
    std::vector<double> remaining;
    std::vector<double> elapsedAt;
    double now = 0;
    // Declared last and therefore destroyed first, before the timer and the lists that the
    // callbacks write to.
    Engine::Rx::CompositeDisposable subscriptions;

    CountdownTest() {
        subscriptions.Add(timer.RemainTimeUpdated().Subscribe(
            [this](const Utils::TimeSpan& left) { remaining.push_back(std::chrono::duration<double>(left).count()); }));
        subscriptions.Add(timer.Elapsed().Subscribe([this](const Engine::Rx::Unit&) { elapsedAt.push_back(now); }));
    }
    void Run(double seconds) {
        // Four frames make a second, and adding 0.5 rounds to the nearest whole frame, so Run(6)
        // advances 24 frames. The time now moves on before the frame, so a callback records the
        // moment at which its frame ends. Steps of 0.25 are exact in binary, which allows the
        // lists to be compared for equality.
        for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5); ++i) {
            now += 0.25;
            scheduler->AdvanceFrame(0.25f);
        }
    }
};

TEST_F(CountdownTest, CountsDownEachSecondAndElapsesOneTickAfterZero) {
    timer.StartTimer(3s);
    // The full interval is reported as soon as the timer starts, before any frame has passed.
    EXPECT_EQ(remaining, (std::vector<double>{3}));
    Run(6);
    EXPECT_EQ(remaining, (std::vector<double>{3, 2, 1, 0}));
    // The values 2, 1 and 0 arrive after 1, 2 and 3 seconds, and the tick after that, at 4
    // seconds, reports the end. Running on to 6 seconds shows that nothing follows.
    EXPECT_EQ(elapsedAt, (std::vector<double>{4}));
}

TEST_F(CountdownTest, FractionalIntervalGoesBelowZeroBeforeElapsing) {
    timer.StartTimer(2500ms);
    Run(6);
    // Each tick takes off a whole second. With 0.5 left the countdown is not over, so the next
    // tick reports -0.5, and only the one after that reports the end.
    EXPECT_EQ(remaining, (std::vector<double>{2.5, 1.5, 0.5, -0.5}));
    EXPECT_EQ(elapsedAt.size(), 1u);
}

TEST_F(CountdownTest, RestartReplacesTheRunningCountdown) {
    timer.StartTimer(3s);
    Run(1);
    timer.StartTimer(1s);
    Run(4);
    // The 3 and 2 come from the first countdown, the 1 and 0 from the second, which reports its
    // full second on starting. If the first were still running, more values and a second end would
    // appear within these 4 seconds.
    EXPECT_EQ(remaining, (std::vector<double>{3, 2, 1, 0}));
    EXPECT_EQ(elapsedAt.size(), 1u);
}

}  // namespace
