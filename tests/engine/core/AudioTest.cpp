/*
 * Plays clips through the harness's audio backend, which makes no sound but records calls that the
 * tests read back. Clip time passes with the stepped frames, so pausing, finishing and stopping
 * are checked without waiting.
 */
#include "engine/core/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace Engine::Core;

namespace {

struct AudioTest : testing::Test {
    TestSupport::EngineHarness harness;
    ::Engine::Core::Engine& engine = harness.engine();
    // Register the clip with the backend before calling this: loading an unknown path gives null.
    // The engine owns the source, and the reference is good until its object is destroyed.
    AudioSource& Source(const char* clipPath, bool ignorePause) {
        auto& source = engine.CreateObject("source").AddComponent<AudioSource>();
        source.clip(engine.assets().Load<AudioClip>(clipPath));
        source.ignoreListenerPause(ignorePause);
        return source;
    }
};

}  // namespace

TEST_F(AudioTest, ClipsLoadByResourcePathAndAMissingOneIsNull) {
    harness.audio().AddClip("Sound/Fx/Click", 0.2f);
    EXPECT_NE(engine.assets().Load<AudioClip>("Sound/Fx/Click"), nullptr);
    EXPECT_EQ(engine.assets().Load<AudioClip>("Sound/Fx/None"), nullptr);
}

TEST_F(AudioTest, ListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    harness.audio().AddClip("Sound/Music/1", 1.0f);
    AudioSource& music = Source("Sound/Music/1", false);
    AudioSource& ui = Source("Sound/Music/1", true);
    music.Play();
    ui.Play();
    engine.audio().listenerPaused(true);
    harness.StepFrames(40);  // 1.33 s of a 1 s clip
    // A held source still reports that it is playing. Its clip time stands still, so it needs the
    // next 40 frames to run out.
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(ui.isPlaying());
    engine.audio().listenerPaused(false);
    harness.StepFrames(40);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioTest, OneShotsAndVolumeAreRecorded) {
    harness.audio().AddClip("Sound/Ui/Tap");
    AudioSource& source = Source("Sound/Ui/Tap", true);
    source.volume(2.0f);  // clamped
    source.PlayOneShot(engine.assets().Load<AudioClip>("Sound/Ui/Tap"), 0.5f);
    source.PlayOneShot(nullptr);
    const auto& records = harness.audio().records();
    // The one-shot is the second and last record, so the call with a null clip left none. Its
    // volume is 0.5 because the source's 2 was clamped: unclamped, 2 times 0.5 would give 1.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].call, NullAudioBackend::Call::PlayOneShot);
    EXPECT_EQ(records[1].clip, "Sound/Ui/Tap");
    EXPECT_FLOAT_EQ(records[1].volume, 0.5f);
}

TEST_F(AudioTest, DestroyedSourceStops) {
    harness.audio().AddClip("Sound/Music/1");
    AudioSource& music = Source("Sound/Music/1", false);
    // A looping clip does not run out, so the Stop recorded at the end comes from the destruction.
    music.loop(true);
    music.Play();
    // Taken before the destruction, after which the reference must not be used.
    const int id = music.GetInstanceID();
    engine.Destroy(music.sceneObject());
    harness.StepFrames(1);
    EXPECT_EQ(harness.audio().records().back().call, NullAudioBackend::Call::Stop);
    EXPECT_EQ(harness.audio().records().back().source, id);
}
