/*
 * Drives an animator by its parameters and named states and reads back its state, its clock and
 * its notifications. Setting or clearing the play parameter changes state inside the call, while
 * state time moves with the frames that the harness steps. The tests therefore mix direct calls
 * with hand-sized frames and compare exact times. Copies made by the engine are checked for what
 * they take over and for their independence from the original.
 */
#include "engine/core/Animator.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine::Core;

namespace {

struct AnimatorTest : testing::Test {
    // Members initialise in declaration order: the harness must come first because the engine, the
    // object and the animator are each taken from the one before.
    TestSupport::EngineHarness harness;
    ::Engine::Core::Engine& engine = harness.engine();
    // The object's name is part of the warnings expected below, so renaming it breaks those tests.
    SceneObject& object = engine.CreateObject("Banner");
    Animator& animator = object.AddComponent<Animator>();
};

}  // namespace

TEST_F(AnimatorTest, PlayParameterSwitchesStateAtOnceAndOtherParametersDoNot) {
    animator.AddBool("shown");
    std::vector<bool> changes;
    auto subscription = animator.OnStateChanged([&](bool playing) { changes.push_back(playing); });

    EXPECT_EQ(animator.stateName(), Animator::IdleState);
    // An ordinary bool parameter is stored and can be read back, but it starts no clip and
    // notifies nobody.
    animator.SetBool("shown", true);
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_TRUE(animator.GetBool("shown"));

    static const int Play = Animator::StringToHash("play");
    animator.SetBool(Play, true);
    EXPECT_TRUE(animator.isPlaying());
    EXPECT_EQ(animator.stateName(), Animator::PlayingState);
    animator.SetBool(Play, true);  // no change, no notification
    // Set by hash and cleared by name: both overloads reach the same parameter.
    animator.SetBool("play", false);
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    subscription->Dispose();
    // The state changes again here, so a list still at two entries shows that the disposed
    // subscription is silent.
    animator.SetBool(Play, true);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(AnimatorTest, StateTimeFollowsScaledFramesAndAOneShotClipFinishes) {
    animator.clipLength(0.5f);
    // This frame passes before play is set, so its time is not part of the 0.25 s measured below.
    harness.StepFrames(1);  // started
    animator.SetBool("play", true);
    harness.Step(0.25f);
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.25f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
    EXPECT_FALSE(animator.isFinished());
    // 0.25 + 0.25 reaches the clip length of 0.5 exactly, and reaching it already counts as
    // finished.
    harness.Step(0.25f);
    EXPECT_TRUE(animator.isFinished());
    EXPECT_TRUE(animator.isPlaying());  // holds its last frame until stopped

    animator.loop(true);
    // Finished is not a latched result: the same state time reads as unfinished once the clip
    // loops.
    EXPECT_FALSE(animator.isFinished());
    animator.SetBool("play", false);
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.0f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, UnknownParameterIsLoggedAndIgnored) {
    animator.SetBool("ply", true);
    EXPECT_FALSE(animator.GetBool("ply"));
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_TRUE(harness.log().Contains(LogType::Warning, "[Animator] Parameter 'ply' does not exist on Banner."));
}

TEST_F(AnimatorTest, CopyCarriesAuthoredParametersAndStateButNotListeners) {
    // The constructor argument names the play parameter, so "open" takes the place of the default
    // "play" instead of joining it.
    Animator& custom = engine.CreateObject("Splash").AddComponent<Animator>("open");
    EXPECT_TRUE(custom.HasParameter("open"));
    EXPECT_FALSE(custom.HasParameter("play"));
    custom.clipLength(2.0f);
    custom.AddBool("extra", true);
    int heard = 0;
    auto subscription = custom.OnStateChanged([&](bool) { ++heard; });
    custom.SetBool("open", true);

    SceneObject& copy = engine.Instantiate(custom.sceneObject());
    auto* copied = copy.GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->isPlaying());
    EXPECT_TRUE(copied->GetBool("extra"));
    EXPECT_FLOAT_EQ(copied->clipLength(), 2.0f);
    // Stopping the copy leaves the count at 1, from the original's own start, and leaves the
    // original playing.
    copied->SetBool("open", false);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(custom.isPlaying());
}

TEST_F(AnimatorTest, NamedStatesPlayTheirOwnClipsAndThePlayParameterFollows) {
    animator.AddState("shake", 0.5f);
    animator.AddState("pulse", 1.0f, true);
    std::vector<bool> changes;
    auto subscription = animator.OnStateChanged([&](bool playing) { changes.push_back(playing); });
    harness.StepFrames(1);  // started

    animator.Play("shake");
    EXPECT_TRUE(animator.IsPlaying("shake"));
    EXPECT_FALSE(animator.IsPlaying("playing"));
    EXPECT_EQ(animator.stateName(), "shake");
    EXPECT_TRUE(animator.GetBool("play")) << "the parameter is set while any clip plays";
    harness.Step(0.25f);
    harness.Step(0.25f);
    EXPECT_TRUE(animator.isFinished()) << "the state's own clip length counts, not the play state's 0";

    animator.Play("pulse");
    // Six frames of 0.25 s make 1.5 s of a 1 s clip: a looping clip's normalized time counts whole
    // rounds and does not wrap to 0.5.
    for (int i = 0; i < 6; ++i) harness.Step(0.25f);
    EXPECT_FALSE(animator.isFinished());
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.5f);

    animator.SetBool("play", false);  // clearing the parameter stops whichever clip plays
    EXPECT_EQ(animator.stateName(), Animator::IdleState);
    EXPECT_FALSE(animator.IsPlaying("idle")) << "idle is not a clip that plays";
    animator.SetBool("play", true);
    EXPECT_TRUE(animator.IsPlaying(Animator::PlayingState));
    // The second true comes from going straight from "shake" to "pulse": a change between two
    // clips notifies too, although playing stays true.
    EXPECT_EQ(changes, (std::vector<bool>{true, true, false, true}));

    // An unknown state name costs a warning and leaves the current clip playing.
    animator.Play("wobble");
    EXPECT_TRUE(animator.IsPlaying(Animator::PlayingState));
    EXPECT_TRUE(harness.log().Contains(LogType::Warning, "[Animator] State 'wobble' does not exist on Banner."));
}

TEST_F(AnimatorTest, AnAuthoredPlayStateIsWhatTheParameterPlaysAndCopiesKeepTheState) {
    // The second argument names the state that the play parameter starts, here "Intro" instead of
    // the default playing state.
    Animator& intro = engine.CreateObject("Intro").AddComponent<Animator>("open", "Intro");
    intro.AddState("Outro", 2.0f);
    intro.SetBool("open", true);
    EXPECT_TRUE(intro.IsPlaying("Intro"));
    EXPECT_EQ(intro.playState(), "Intro");
    intro.Play("Outro");

    SceneObject& copy = engine.Instantiate(intro.sceneObject());
    auto* copied = copy.GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->IsPlaying("Outro"));
    // Moving the copy to another state must not pull the original along.
    copied->Play("Intro");
    EXPECT_TRUE(intro.IsPlaying("Outro"));
}
