/*
 * Steps the engine frame by frame and compares what ran, in which order and in which frame. Probes
 * for container objects, behaviours and phase hooks write into one shared journal, so a single
 * list shows how the different kinds of callback interleave. Failures are thrown on purpose from
 * several of these places and are then looked for in the harness log, while the journal shows that
 * the rest of the frame still ran. Contexts must be registered before the steps that are to drive
 * them.
 */
#include "engine/core/SceneContextHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TweenTargets.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "engine/di/Lifecycle.h"
#include "engine/rx/MainThreadScheduler.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine::Core;
namespace Di = ::Engine::Di;

namespace {

using Journal = std::vector<std::string>;

// A container-driven object that notes its callbacks (and can fail in Tick).
class Recorder final : public Di::ITickable, public Di::ILateTickable, public Di::IFixedTickable {
public:
    // The journal is held by reference and must outlive the recorder's last callback.
    Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Tick() override {
        // Noted before the throw, so a failing tick still leaves its entry.
        journal_.push_back(name_ + ".Tick");
        if (throwInTick) throw std::runtime_error("[" + name_ + "] failed in Tick");
    }
    void LateTick() override { journal_.push_back(name_ + ".LateTick"); }
    void FixedTick() override { journal_.push_back(name_ + ".FixedTick"); }
    // Public so that a test can switch the failure on after the context is running.
    bool throwInTick = false;

private:
    Journal& journal_;
    std::string name_;
};

// Binds one instance under three interfaces, so the same recorder gets the fixed, normal and late
// ticks.
class BindRecorder final : public Di::Installer {
public:
    explicit BindRecorder(std::shared_ptr<Recorder> recorder) : recorder_(std::move(recorder)) {}
    void InstallBindings() override {
        Container().Bind<Di::ITickable, Di::ILateTickable, Di::IFixedTickable>().FromInstance(recorder_);
    }

private:
    std::shared_ptr<Recorder> recorder_;
};

// A container object that starts and ticks, failing in both when told to.
class Starter final : public Di::IInitializable, public Di::ITickable {
public:
    Starter(Journal& journal, std::string name, bool fails) : journal_(journal), name_(std::move(name)), fails_(fails) {}
    void Initialize() override { Note("Initialize"); }
    void Tick() override { Note("Tick"); }

private:
    // Writes the entry first and fails afterwards: the journal proves the call was made even when
    // it threw.
    void Note(const std::string& what) {
        journal_.push_back(name_ + "." + what);
        if (fails_) throw std::runtime_error("[" + name_ + "] failed in " + what);
    }
    Journal& journal_;
    std::string name_;
    bool fails_;
};

class BindStarters final : public Di::Installer {
public:
    explicit BindStarters(std::vector<std::shared_ptr<Starter>> starters) : starters_(std::move(starters)) {}
    void InstallBindings() override {
        // The starters are bound in the order of the list, and the test on failures relies on
        // their callbacks coming in that order.
        for (const auto& starter : starters_) Container().Bind<Di::IInitializable, Di::ITickable>().FromInstance(starter);
    }

private:
    std::vector<std::shared_ptr<Starter>> starters_;
};

// Notes a behaviour's callbacks without a name prefix, which tells them apart from the container
// entries such as "ctx.Tick".
class UpdateProbe final : public Behaviour {
public:
    UpdateProbe(Journal& journal, bool throws) : journal_(journal), throws_(throws) {}
    void Start() override { journal_.push_back("Start"); }
    void Update() override {
        journal_.push_back("Update");
        if (throws_) throw std::logic_error("[UpdateProbe] broken");
    }
    void LateUpdate() override { journal_.push_back("LateUpdate"); }
    void FixedUpdate() override { journal_.push_back("FixedUpdate"); }
    // No test here instantiates an object with this component, so there is no copy to offer.
    [[nodiscard]] std::shared_ptr<Component> Clone() const override { return nullptr; }

private:
    Journal& journal_;
    bool throws_;
};

// The journal is declared before the handles, so it is destroyed after them. The hooks and timers
// behind those handles write into it.
struct FrameLoopTest : testing::Test {
    TestSupport::EngineHarness harness;
    ::Engine::Core::Engine& engine = harness.engine();
    Journal journal;
    // Holds the handles of contexts, hooks and timers until the test ends.
    std::vector<::Engine::Rx::DisposablePtr> keep;

    // Builds a context around one recorder and hands it to the frame loop. The installer has to be
    // added before Initialize, which runs the bindings. The recorder is returned so that a test
    // can still change it.
    std::shared_ptr<Recorder> RunContext(const std::string& name) {
        auto recorder = std::make_shared<Recorder>(journal, name);
        auto context = std::make_shared<Di::ProjectContext>();
        context->AddInstaller(std::make_shared<BindRecorder>(recorder));
        context->Initialize();
        keep.push_back(engine.RegisterContext(context));
        return recorder;
    }
    void Note(FramePhase phase, std::string text) {
        // The text is captured by value because the parameter is gone by the time the hook runs.
        keep.push_back(engine.AddPhaseHook(phase, [this, text] { journal.push_back(text); }));
    }
};

}  // namespace

TEST_F(FrameLoopTest, PhasesRunInTheirFixedOrder) {
    engine.CreateObject("probe").AddComponent<UpdateProbe>(journal, false);
    RunContext("ctx");
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::FixedStep, "FixedStep"}, {FramePhase::Dispatch, "Dispatch"}, {FramePhase::Input, "Input"},
        {FramePhase::Update, "Update hook"},  {FramePhase::Tick, "Tick hook"},    {FramePhase::Timers, "Timers"},
        {FramePhase::Tweens, "Tweens"},       {FramePhase::LateTick, "LateTick hook"}, {FramePhase::Gui, "Gui"},
        {FramePhase::EndOfFrame, "EndOfFrame"}};
    for (const auto& [phase, text] : phases) Note(phase, text);
    // Even a delay of zero frames does not fire in the first step: "timer" is missing from the
    // first journal and turns up in the second.
    keep.push_back(engine.scheduler().AfterFrames(0, [this] { journal.push_back("timer"); }));
    engine.OnEndOfFrame([this] { journal.push_back("end-of-frame callback"); });
    engine.scheduler().Post([this] { journal.push_back("posted"); });

    harness.Step(0.02f);  // exactly one fixed step, before the behaviour has started
    // A hook runs after its phase's own work: "posted" comes before "Dispatch", "ctx.Tick" before
    // "Tick hook". The behaviours' LateUpdate falls between the tweens and the late ticks.
    // FixedUpdate is missing because the fixed step came before Start.
    EXPECT_EQ(journal, (Journal{"ctx.FixedTick", "FixedStep", "posted", "Dispatch", "Input", "Start", "Update",
                                "Update hook", "ctx.Tick", "Tick hook", "Timers", "Tweens", "LateUpdate",
                                "ctx.LateTick", "LateTick hook", "Gui", "end-of-frame callback", "EndOfFrame"}));
    journal.clear();
    harness.Step(0.02f);
    EXPECT_EQ(journal.front(), "FixedUpdate");  // started behaviours get fixed steps
    EXPECT_NE(std::find(journal.begin(), journal.end(), "timer"), journal.end());
}

TEST_F(FrameLoopTest, TimeAdvancesWithScaleAndFixedStepsAtFiftyASecond) {
    int fixedSteps = 0;
    keep.push_back(engine.AddPhaseHook(FramePhase::FixedStep, [&] { ++fixedSteps; }));
    // Thirty frames of 1/30 s make one second, which holds 50 fixed steps of 0.02 s.
    harness.StepFrames(30);
    EXPECT_EQ(engine.time().frameCount(), 30);
    EXPECT_NEAR(engine.time().time(), 1.0f, 1e-4f);
    EXPECT_EQ(fixedSteps, 50);
    // A scale of zero stops the game clock and the fixed steps, while unscaled time runs on from 1
    // s to 2 s.
    engine.time().timeScale(0.0f);
    harness.StepFrames(30);
    EXPECT_NEAR(engine.time().time(), 1.0f, 1e-4f);
    EXPECT_NEAR(engine.time().unscaledTime(), 2.0f, 1e-4f);
    EXPECT_EQ(engine.time().deltaTime(), 0.0f);
    EXPECT_EQ(fixedSteps, 50);
    EXPECT_THROW(engine.time().timeScale(-1.0f), std::invalid_argument);
    // Back to 1 first, or the long frame below would be scaled to a delta of zero.
    engine.time().timeScale(1.0f);
    harness.Step(5.0f);  // a stall counts as at most maximumDeltaTime
    EXPECT_NEAR(engine.time().deltaTime(), Time::DefaultMaximumDeltaTime, 1e-6f);
}

TEST_F(FrameLoopTest, WhatACallbackCreatedInEachPhaseSees) {
    // A one-frame timer and a behaviour made in a phase of frame 1: the frame in which the
    // timer fires and the frame in which the behaviour first updates.
    struct Case {
        FramePhase phase;
        const char* name;
        int timerFires;
        int behaviourUpdates;
    };
    // The Update phase is the dividing line for behaviours: one made in the fixed step, dispatch
    // or input phase still updates in frame 1, one made from Tick on waits for frame 2. A
    // one-frame timer fires in frame 2 in each case, even when it was made before the timer phase
    // of frame 1.
    const Case cases[] = {
        {FramePhase::FixedStep, "fixed step", 2, 1}, {FramePhase::Dispatch, "dispatch", 2, 1},
        {FramePhase::Input, "input", 2, 1},          {FramePhase::Tick, "tick", 2, 2},
        {FramePhase::Timers, "timer phase", 2, 2},   {FramePhase::LateTick, "late tick", 2, 2},
        {FramePhase::EndOfFrame, "end of frame", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine per case, so that the frame count starts over and frame 1 means the same
        // in each.
        TestSupport::EngineHarness local;
        auto& e = local.engine();
        int timerFrame = 0;
        int updateFrame = 0;
        ::Engine::Rx::DisposablePtr timer;
        class FirstUpdate final : public Behaviour {
        public:
            explicit FirstUpdate(int& frame) : frame_(frame) {}
            void Update() override {
                // Zero stands for "not updated yet", so later updates leave the first frame number
                // alone.
                if (frame_ == 0) frame_ = engine().time().frameCount();
            }
            [[nodiscard]] std::shared_ptr<Component> Clone() const override { return nullptr; }
            int& frame_;
        };
        bool made = false;
        auto hook = e.AddPhaseHook(c.phase, [&] {
            // The hook runs again in later frames; without this guard it would make more timers
            // and behaviours and overwrite the result.
            if (made || e.time().frameCount() != 1) return;
            made = true;
            timer = e.scheduler().AfterFrames(1, [&] { timerFrame = e.time().frameCount(); });
            e.CreateObject("made").AddComponent<FirstUpdate>(updateFrame);
        });
        // Fixed-step hooks run once per fixed step, so frame 1 must be long enough to hold one, or
        // that case would create nothing.
        local.Step(0.02f);  // one fixed step in frame 1
        local.StepFrames(3);
        EXPECT_EQ(timerFrame, c.timerFires);
        EXPECT_EQ(updateFrame, c.behaviourUpdates);
        // The hook refers to locals of this loop pass and is removed before they go.
        hook->Dispose();
    }
}

TEST_F(FrameLoopTest, TweenStartedInAFrameFirstMovesInTheNext) {
    Transform& t = engine.CreateObject("card").transform();
    auto target = TweenTargets::Of(t);
    EXPECT_EQ(TweenTargets::Of(t), target);  // one target per transform: kill-by-target reaches all
    ::Engine::Tween::TweenPtr tween;
    bool started = false;
    keep.push_back(engine.AddPhaseHook(FramePhase::Tick, [&] {
        // The phase comes round each frame, and a second Move would restart the trip.
        if (started) return;
        started = true;
        tween = ::Engine::Tween::Move(target, {10, 0, 0}, 0.1f);
    }));
    harness.StepFrames(1);
    // The tween was made in Tick, ahead of the same frame's tween phase, and still has not moved.
    // The next three frames give it its full 0.1 s.
    EXPECT_EQ(t.position().x, 0.0f);
    harness.StepFrames(3);
    EXPECT_NEAR(t.position().x, 10.0f, 1e-4f);
}

TEST_F(FrameLoopTest, RotationTweenEndsAtTheEngineEulerRotation) {
    Transform& t = engine.CreateObject("card").transform();
    const Vector3 flipAndTilt(30, 180, 90);
    ::Engine::Tween::LocalRotate(TweenTargets::Of(t), flipAndTilt, 0.1f);
    harness.StepFrames(5);
    // Compares rotations and not angles, since different Euler triples can describe the same
    // rotation. Five frames are about 0.17 s, enough for the 0.1 s tween.
    EXPECT_TRUE(Approximately(t.localRotation(), Euler(flipAndTilt)));
}

TEST_F(FrameLoopTest, TweenOnADestroyedObjectEndsWithoutTouchingIt) {
    SceneObject& card = engine.CreateObject("card");
    bool completed = false;
    ::Engine::Tween::Move(TweenTargets::Of(card.transform()), {10, 0, 0}, 1.0f)->OnComplete([&] { completed = true; });
    engine.Destroy(card);
    // Forty frames last about 1.33 s, longer than the tween, so a completion that was merely late
    // would be seen.
    harness.StepFrames(40);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}

TEST_F(FrameLoopTest, OneFailureAtAnyBoundaryIsLoggedAndTheFrameGoesOn) {
    // Container tick: the failing tickable's own tick ends there; other contexts still tick.
    auto failing = RunContext("bootstrap");
    // The flag is read at each tick, so this context fails in both frames below.
    failing->throwInTick = true;
    RunContext("other");
    // A behaviour, a timer, a tween callback and a UI handler, each beside a healthy twin.
    engine.CreateObject("broken").AddComponent<UpdateProbe>(journal, true);
    // The failing timer is added before the healthy one, and the tweens and input hooks follow the
    // same order: a failure that ended its phase would silence the twin behind it.
    keep.push_back(engine.scheduler().AfterFrames(1, [] { throw std::runtime_error("[Timer] first"); }));
    keep.push_back(engine.scheduler().AfterFrames(1, [this] { journal.push_back("second timer"); }));
    // Both tweens last 0.01 s, less than one frame, so their completions fall within the two
    // frames stepped.
    Transform& t = engine.CreateObject("card").transform();
    ::Engine::Tween::Move(TweenTargets::Of(t), {1, 0, 0}, 0.01f)->OnComplete([] { throw std::runtime_error("[Tween] done"); });
    ::Engine::Tween::Move(TweenTargets::Of(t), {1, 0, 0}, 0.01f)->OnComplete([this] { journal.push_back("second tween"); });
    keep.push_back(engine.AddPhaseHook(FramePhase::Input, [] { throw std::runtime_error("[Button] click failed"); }));
    Note(FramePhase::Input, "second handler");
    Note(FramePhase::EndOfFrame, "frame ended");

    harness.StepFrames(2);
    // "bootstrap.LateTick" is among them because an object whose tick failed still gets its later
    // callbacks in the frame.
    for (const char* seen : {"other.Tick", "second timer", "second tween", "second handler", "frame ended", "bootstrap.LateTick"})
        EXPECT_NE(std::find(journal.begin(), journal.end(), seen), journal.end()) << seen;
    for (const char* message : {"[bootstrap] failed in Tick", "[UpdateProbe] broken", "[Timer] first", "[Tween] done",
                                "[Button] click failed"})
        EXPECT_TRUE(harness.log().Contains(LogType::Exception, message)) << message;
    const auto exceptions = harness.log().OfType(LogType::Exception);
    EXPECT_EQ(std::count_if(exceptions.begin(), exceptions.end(),
                            [](const LogMessage& m) { return m.message == "[bootstrap] failed in Tick"; }),
              2);  // once per frame: the game goes on ticking
}

TEST_F(FrameLoopTest, OneFailingObjectOfAContextLeavesTheNextOneItsCallbacks) {
    // The bootstrap fails first in its context; the object bound after it still starts and ticks.
    auto& host = engine.CreateObject("GameContext").AddComponent<SceneContextHost>(
        [this] {
            auto context = std::make_shared<Di::ProjectContext>();
            // The failing starter goes first: bound second, it could not show that the object
            // after it is still reached.
            context->AddInstaller(std::make_shared<BindStarters>(std::vector{
                std::make_shared<Starter>(journal, "bootstrap", true), std::make_shared<Starter>(journal, "next", false)}));
            return context;
        },
        false);
    host.Run();
    harness.StepFrames(1);
    // Both objects are initialised before either ticks, and the failed start does not cost
    // "bootstrap" its tick.
    EXPECT_EQ(journal, (Journal{"bootstrap.Initialize", "next.Initialize", "bootstrap.Tick", "next.Tick"}));
    const auto exceptions = harness.log().OfType(LogType::Exception);
    // Two failing calls give two entries, one for each; the healthy starter adds none.
    ASSERT_EQ(exceptions.size(), 2u);
    const char* messages[] = {"[bootstrap] failed in Initialize", "[bootstrap] failed in Tick"};
    for (std::size_t i = 0; i < exceptions.size(); ++i) {
        SCOPED_TRACE(messages[i]);
        EXPECT_EQ(exceptions[i].message, messages[i]);  // unchanged: no prefix, no context name
        EXPECT_NE(exceptions[i].stackTrace.find("std::runtime_error"), std::string::npos);
    }
}

TEST_F(FrameLoopTest, StepFromInsideAFrameIsRefused) {
    // Were the nested call accepted, its own Update phase would run this hook again and the steps
    // would nest without end. The refusal is an exception inside a hook, so it ends up in the log
    // and does not reach the test.
    keep.push_back(engine.AddPhaseHook(FramePhase::Update, [this] { engine.Step(0.1f); }));
    harness.StepFrames(1);
    EXPECT_TRUE(harness.log().Contains(LogType::Exception, "[Engine] Step was called from inside a frame"));
}
