/*
 * Loads the sounds the game names through the mixer backend, then hands the backend to an engine
 * and follows an audio source through play, pause and stop.
 */
#include "shell/audio/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "shell/audio/AudioInstaller.h"

namespace {

// Every clip and track the game asks for exists among the synthesised sounds, and the mixer plays
// them on the dummy driver.
TEST(MixerAudioBackend, EveryClipAndTrackTheGameNamesLoadsAndPlaysOnTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL picks its audio driver from the environment when audio is opened, so the variable has to
    // be set before the backend is built.
    auto backend = std::make_unique<Shell::MixerAudioBackend>(SOLITAIRE_SOUND_DIR);
    ASSERT_TRUE(backend->isOpen());
    std::vector<std::string> paths = Shell::AudioInstaller::GameTracks();
    for (const char* fx : {"cardFan", "cardPlace3", "Win"}) paths.push_back(std::string("Sound/Fx/") + fx);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto clip = backend->LoadClip(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length, 0.05f);
    }
    // An unknown path gives null and does not throw.
    EXPECT_EQ(backend->LoadClip("Sound/Fx/none"), nullptr);

    Engine::Core::EngineOptions options;
    // Ownership moves to the engine here, so direct calls on the backend have to come before this.
    options.audio = std::move(backend);
    Engine::Core::Engine engine(std::move(options));
    auto& object = engine.CreateObject("Sources");
    auto& source = object.AddComponent<Engine::Core::AudioSource>();
    source.clip(engine.assets().Load<Engine::Core::AudioClip>("Sound/Music/Game"));
    // Looping keeps the track from running out during the checks.
    source.loop(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.PlayOneShot(engine.assets().Load<Engine::Core::AudioClip>("Sound/Fx/cardFan"), 0.5f);
    // Pausing the listener makes the source report that it is not playing, and lifting the pause
    // resumes it without another Play.
    engine.audio().listenerPaused(true);
    EXPECT_FALSE(source.isPlaying());
    engine.audio().listenerPaused(false);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
