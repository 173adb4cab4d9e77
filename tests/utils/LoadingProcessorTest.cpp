/*
 * Tests a queue of loading steps in which each step's completion starts the next, first with
 * hand-driven steps and then with scene loading on an engine harness. The hand-driven steps write
 * to a shared log, which shows what started and in what order. The scene tests advance the engine
 * frame by frame and compare the frame numbers at which steps ran. Progress is checked along the
 * way as the mean over the steps that report it.
 */
#include "utils/loading/LoadingProcessor.h"
#include "utils/loading/SceneProcesses.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/EngineHarness.h"

namespace {

using Utils::Loading::IProcess;
using Utils::Loading::IProgressable;
using Utils::Loading::LoadingProcess;
using Utils::Loading::LoadingProcessor;
using Utils::Loading::SetActiveSceneProcess;
using Utils::Loading::UnloadProcess;
using Utils::Loading::WaitFramesProcessor;

// A step that records when it starts and completes when the test says so (or at once).
class ManualStep final : public IProcess, public IProgressable {
public:
    ManualStep(std::string name, std::vector<std::string>& log, bool immediate, float progress = 0.0f)
        : name_(std::move(name)), log_(log), immediate_(immediate), progress_(progress) {}
    // The completion is stored before it is called, because both the immediate path and Finish go
    // through the member. The name is logged first, so the log gives the order of starting, not of
    // finishing.
    void Do(std::function<void()> complete) override {
        log_.push_back(name_);
        complete_ = std::move(complete);
        if (immediate_) complete_();
    }
    [[nodiscard]] float Progress() const override { return progress_; }
    // Needs an earlier Do; until then the function is empty and calling it throws
    // std::bad_function_call.
    void Finish() { complete_(); }

private:
    std::string name_;
    // A reference to the test's own vector, which must outlive the step.
    std::vector<std::string>& log_;
    bool immediate_;
    float progress_;
    std::function<void()> complete_;
};

// Reports no progress, so it adds nothing to the mean, and it throws before completing.
class Throwing final : public IProcess {
public:
    void Do(std::function<void()>) override { throw std::runtime_error("step failed"); }
};

TEST(LoadingProcessor, NoProgressableStepReportsZero) {
    auto processor = std::make_shared<LoadingProcessor>();
    EXPECT_EQ(processor->Progress(), 0.0f);
    processor->AddProcess(std::make_shared<Throwing>());
    // A queued step without progress still leaves nothing to average, and the answer must be 0
    // rather than a division by zero.
    EXPECT_EQ(processor->Progress(), 0.0f);
}

TEST(LoadingProcessor, EmptyQueueFails) {
    auto processor = std::make_shared<LoadingProcessor>();
    EXPECT_THROW(processor->DoProcess(), std::out_of_range);
}

TEST(LoadingProcessor, StepsRunInOrderEachStartedByTheLastOnesCompletion) {
    std::vector<std::string> log;
    auto processor = std::make_shared<LoadingProcessor>();
    auto first = std::make_shared<ManualStep>("first", log, false, 0.2f);
    auto second = std::make_shared<ManualStep>("second", log, true, 1.0f);
    auto third = std::make_shared<ManualStep>("third", log, false);
    processor->AddProcess(first).AddProcess(second).AddProcess(third);
    processor->DoProcess();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    first->Finish();
    // A step that completes inside Do starts the next within the same call.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
    // With progress values 0.2, 1.0 and 0.0 the mean below is 1.2 / 3 = 0.4.
    third->Finish();  // the last completion ends the chain quietly
    // Mean over the three progressable steps.
    EXPECT_FLOAT_EQ(processor->Progress(), 0.4f);

    // A step added after the chain finished runs on DoProcess; earlier steps still count.
    processor->AddProcess(std::make_shared<ManualStep>("fourth", log, true, 0.4f));
    // Picks up at the new step without repeating the old ones. The mean is now (0.2 + 1.0 + 0.0 +
    // 0.4) / 4, again 0.4; leaving out the finished steps would happen to give 0.4 too, but
    // counting only three would not.
    processor->DoProcess();
    EXPECT_EQ(log.back(), "fourth");
    EXPECT_FLOAT_EQ(processor->Progress(), 0.4f);
}

TEST(LoadingProcessor, AFailingStepStopsTheChain) {
    std::vector<std::string> log;
    auto processor = std::make_shared<LoadingProcessor>();
    processor->AddProcess(std::make_shared<ManualStep>("first", log, true))
        .AddProcess(std::make_shared<Throwing>())
        .AddProcess(std::make_shared<ManualStep>("never", log, true));
    // The first step completes inside Do, so the second starts within the same call and its
    // exception travels back through that completion to the caller of DoProcess.
    EXPECT_THROW(processor->DoProcess(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

// Member order matters: the engine reference is taken from the harness, which is built first and
// destroyed last, after the processor and its steps.
struct SceneChain : ::testing::Test {
    TestSupport::EngineHarness harness;
    Engine::Core::Engine& engine = harness.engine();
    std::vector<std::string> log;
    std::shared_ptr<LoadingProcessor> processor = std::make_shared<LoadingProcessor>();

    SceneChain() {
        for (const char* name : {"Splash", "Game"}) {
            // The callback runs later, when the scene loads. It copies the name pointer, which
            // stays valid because it points to a string literal, and uses the fixture through
            // this.
            engine.scenes().RegisterScene(name, [this, name](Engine::Core::Scene) {
                log.push_back(std::string("built ") + name);
                engine.CreateObject(std::string(name) + "Root");
            });
        }
        engine.scenes().LoadSceneAsync("Splash", Engine::Core::LoadSceneMode::Single);
        // Lets the load finish, so each test begins with "Splash" in place.
        harness.StepFrames(1);
    }
    [[nodiscard]] int frame() { return engine.time().frameCount(); }
};

// The game's transition: load "Game", make it active, a container step, wait 4 frames, unload "Splash".
TEST_F(SceneChain, TransitionReportsProgressAndUnloadsFourFramesAfterTheWaitBegan) {
    // -1 marks a step that has not run, so a frame number can't be mistaken for it.
    int waitStarted = -1;
    int unloadStarted = -1;
    int containerRan = -1;
    // Runs a function and completes at once, so the next step starts in the same frame. It has no
    // progress and stays out of the mean.
    class Call final : public IProcess {
    public:
        explicit Call(std::function<void()> call) : call_(std::move(call)) {}
        void Do(std::function<void()> complete) override {
            call_();
            complete();
        }

    private:
        std::function<void()> call_;
    };
    processor->AddProcess(std::make_shared<LoadingProcess>(engine, "Game"))
        .AddProcess(std::make_shared<SetActiveSceneProcess>(engine, "Game"))
        .AddProcess(std::make_shared<Call>([&] {
            containerRan = frame();
            // The wait is the next step and starts as soon as this one completes, so this is also
            // the frame in which it begins.
            waitStarted = frame();
        }))
        .AddProcess(std::make_shared<WaitFramesProcessor>(engine, 4))
        .AddProcess(std::make_shared<Call>([&] { unloadStarted = frame(); }))
        .AddProcess(std::make_shared<UnloadProcess>(engine, "Splash"));
    EXPECT_FLOAT_EQ(processor->Progress(), 0.25f);
    const int started = frame();
    processor->DoProcess();
    // Starting the chain changes nothing yet, as the load needs a frame to finish.
    EXPECT_FLOAT_EQ(processor->Progress(), 0.25f);
    harness.StepFrames(1);
    // The load is done at the next frame boundary and found done in that frame.
    EXPECT_EQ(containerRan, started + 1);
    EXPECT_EQ(engine.scenes().GetActiveScene().name(), "Game");
    EXPECT_FLOAT_EQ(processor->Progress(), 0.75f);
    harness.StepFrames(4);
    EXPECT_EQ(unloadStarted, waitStarted + 4);
    // The unload only began in the previous frame, so one more is stepped before the scene and its
    // root object are expected to be gone.
    harness.StepFrames(1);
    EXPECT_FALSE(engine.scenes().GetSceneByName("Splash").IsValid());
    EXPECT_EQ(engine.Find("SplashRoot"), nullptr);
    EXPECT_NE(engine.Find("GameRoot"), nullptr);
    EXPECT_FLOAT_EQ(processor->Progress(), 0.75f);
    // Each scene was built once, and the transition did not build "Splash" again.
    EXPECT_EQ(log, (std::vector<std::string>{"built Splash", "built Game"}));
}

TEST_F(SceneChain, WaitCompletesOnceHoweverLongTheAppRuns) {
    int completions = 0;
    auto wait = std::make_shared<WaitFramesProcessor>(engine, 2);
    wait->Do([&] { ++completions; });
    // Drops the test's only pointer while the wait is pending; the count reaching 1 shows that it
    // lived on.
    wait.reset();  // the running wait keeps itself
    harness.StepFrames(1);
    EXPECT_EQ(completions, 0);
    harness.StepFrames(1);
    EXPECT_EQ(completions, 1);
    // A wait that kept listening after completing would raise the count during these frames.
    harness.StepFrames(30);
    EXPECT_EQ(completions, 1);
}

}  // namespace
