/*
 * Drives scene loading, unloading and asset release through the scene manager. A scene is a
 * registered builder function. Requests only queue work and return at once; the work happens in
 * the next StepFrames, so the tests look at the state before and after that step. Further checks
 * cover which scene owns new objects, which one is active, what survives an unload, and how
 * dependency contexts follow the life of their scene.
 */
#include "engine/core/SceneContextHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Texture.h"
#include "engine/di/Context.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace Engine::Core;

namespace {

// The order of the members matters: each reference is initialized from the member above it.
struct SceneManagerTest : testing::Test {
    TestSupport::EngineHarness harness;
    ::Engine::Core::Engine& engine = harness.engine();
    SceneManager& scenes = engine.scenes();

    void RegisterEmpty(const std::string& name) {
        // The name is captured by value because the builder runs at a later frame, when the
        // caller's string may be gone.
        scenes.RegisterScene(name, [this, name](Scene) { engine.CreateObject(name + "Root"); });
    }
};

}  // namespace

TEST_F(SceneManagerTest, LoadCompletesAtTheNextFrameBoundaryWithProgress) {
    RegisterEmpty("Game");
    auto load = scenes.LoadSceneAsync("Game", LoadSceneMode::Additive);
    bool completedInsideLoad = false;
    // The callback looks for the root object itself, to prove that the scene is already built when
    // completion is announced.
    load->OnCompleted([&](AsyncOperation&) { completedInsideLoad = engine.Find("GameRoot") != nullptr; });
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(load->progress(), 0.0f);
    EXPECT_EQ(engine.Find("GameRoot"), nullptr);
    harness.StepFrames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_TRUE(completedInsideLoad);
    EXPECT_EQ(scenes.GetActiveScene().name(), "Untitled");  // additive into a non-empty set
}

TEST_F(SceneManagerTest, NewObjectsGoToTheSceneBeingBuiltElseTheActiveScene) {
    RegisterEmpty("Splash");
    RegisterEmpty("Game");
    scenes.LoadSceneAsync("Splash", LoadSceneMode::Single);
    scenes.LoadSceneAsync("Game", LoadSceneMode::Additive);
    harness.StepFrames(1);
    // Both loads finish in the same step, in the order they were asked for. Splash is active while
    // Game is being built, yet GameRoot lands in Game, so the scene under construction comes
    // before the active one.
    EXPECT_EQ(engine.Find("GameRoot")->scene().name(), "Game");
    EXPECT_EQ(scenes.GetActiveScene().name(), "Splash");
    EXPECT_TRUE(scenes.SetActiveScene(scenes.GetSceneByName("Game")));
    EXPECT_EQ(engine.CreateObject("made later").scene().name(), "Game");
    // A default Scene refers to nothing, and activating it is refused with false, not an
    // exception.
    EXPECT_FALSE(scenes.SetActiveScene(Scene{}));
}

TEST_F(SceneManagerTest, UnloadDestroysTheSceneObjectsAtTheNextBoundaryAndHandsOverActive) {
    RegisterEmpty("Splash");
    RegisterEmpty("Game");
    scenes.LoadSceneAsync("Splash");
    scenes.LoadSceneAsync("Game", LoadSceneMode::Additive);
    harness.StepFrames(1);
    // A handle can still be tested after its object is destroyed, which a plain reference could
    // not.
    Handle<SceneObject> splashRoot(engine.Find("SplashRoot"));
    SceneObject& survivor = engine.CreateObject("Audio");  // into Splash, the active scene
    // Without this call the object would go down with Splash, where it was created.
    engine.DontDestroyOnLoad(survivor);

    scenes.UnloadSceneAsync("Splash");
    EXPECT_TRUE(splashRoot);
    harness.StepFrames(1);
    EXPECT_FALSE(splashRoot);
    EXPECT_EQ(engine.Find("Audio"), &survivor);
    EXPECT_EQ(scenes.GetActiveScene().name(), "Game");
    EXPECT_FALSE(scenes.GetSceneByName("Splash").IsValid());
    // Both bad requests throw at the call itself, without waiting for a frame. Splash counts as
    // unknown here because it is no longer loaded, although its builder is still registered.
    EXPECT_THROW(scenes.UnloadSceneAsync("Splash"), std::invalid_argument);
    EXPECT_THROW(scenes.LoadSceneAsync("Nowhere"), std::out_of_range);
}

TEST_F(SceneManagerTest, SingleLoadReplacesEverySceneButTheSurvivors) {
    RegisterEmpty("Splash");
    RegisterEmpty("Game");
    scenes.LoadSceneAsync("Splash");
    harness.StepFrames(1);
    engine.DontDestroyOnLoad(engine.CreateObject("Keeper"));
    scenes.LoadSceneAsync("Game");
    harness.StepFrames(1);
    // No mode was passed, so the default is Single. Keeper lives on, but whatever holds it is not
    // counted as a scene.
    EXPECT_EQ(scenes.sceneCount(), 1);
    EXPECT_EQ(engine.Find("SplashRoot"), nullptr);
    EXPECT_NE(engine.Find("Keeper"), nullptr);
    EXPECT_EQ(scenes.GetActiveScene().name(), "Game");
}

TEST_F(SceneManagerTest, SceneContextRunsOnLoadOrWaitsToBeRunByNameAndIsDisposedOnUnload) {
    std::vector<std::string> runs;
    // Makes a factory that notes its name when called, so the list shows which contexts ran and in
    // what order. The inner lambda copies the name, since the parameter ends when this call
    // returns.
    auto factory = [&](const std::string& name) {
        return [&, name]() -> std::shared_ptr<::Engine::Di::Context> {
            runs.push_back(name);
            return std::make_shared<::Engine::Di::ProjectContext>();
        };
    };
    scenes.RegisterScene("Splash", [&](Scene) {
        // The last argument decides whether the context runs during the load or waits for Run().
        engine.CreateObject("SplashContext").AddComponent<SceneContextHost>(factory("SplashContext"), true);
        engine.CreateObject("GameContext").AddComponent<SceneContextHost>(factory("GameContext"), false);
    });
    scenes.LoadSceneAsync("Splash");
    harness.StepFrames(1);
    EXPECT_EQ(runs, (std::vector<std::string>{"SplashContext"}));

    SceneContextHost* waiting = scenes.FindSceneContext("GameContext");
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->hasRun());
    waiting->Run();
    EXPECT_EQ(runs.back(), "GameContext");
    // Sharing ownership keeps the context alive after its host is destroyed with the scene, so its
    // disposal can still be checked at the end.
    std::shared_ptr<::Engine::Di::Context> context = waiting->context();
    ASSERT_TRUE(context->isInitialized());
    EXPECT_EQ(scenes.FindSceneContext("NoSuchContext"), nullptr);

    RegisterEmpty("Game");
    scenes.LoadSceneAsync("Game");
    harness.StepFrames(1);
    EXPECT_TRUE(context->isDisposed());
}

TEST_F(SceneManagerTest, UnusedAssetsAreReleasedAtTheNextBoundary) {
    engine.assets().Register<Texture>("Cards/Back", [] { return std::make_shared<Texture>("Back", 64, 96); });
    engine.assets().Register<Texture>("Cards/Face", [] { return std::make_shared<Texture>("Face", 64, 96); });
    auto held = engine.assets().Load<Texture>("Cards/Back");
    (void)engine.assets().Load<Texture>("Cards/Face");
    EXPECT_EQ(engine.assets().Load<Texture>("Cards/Back"), held);  // cached
    EXPECT_EQ(engine.assets().Load<Texture>("Cards/None"), nullptr);
    auto release = scenes.UnloadUnusedAssets();
    // Still two, because the release waits for the frame boundary. After it the back remains, kept
    // by the local pointer.
    EXPECT_EQ(engine.assets().cachedCount(), 2u);
    harness.StepFrames(1);
    EXPECT_TRUE(release->isDone());
    EXPECT_EQ(engine.assets().cachedCount(), 1u);
}
