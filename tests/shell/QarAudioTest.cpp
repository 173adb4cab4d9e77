/*
 * Checks the audio service against a backend that records calls instead of playing sound, together
 * with the class that wires clicks to sounds. Compose() registers clips and the source template,
 * runs the installers and returns the service, and the tests then read the recorded calls through
 * Records(). Preferences that should count at start must be set before Compose(), because the
 * service reads its switches once. The click test at the end needs no container and uses a small
 * audio class of its own.
 */
#include "shell/audio/QarAudio.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "shell/audio/AudioInstaller.h"
#include "shell/audio/QarAudioSources.h"
#include "shell/audio/QarAudioUiPlayables.h"
#include "tests/support/EngineHarness.h"
#include "utils/IPlayerPrefsManager.h"
#include "utils/PersistancePlayerPrefsManager.h"
#include "utils/SystemRandomProvider.h"

namespace {

using Engine::Core::NullAudioBackend;
using Call = NullAudioBackend::Call;

// The audio service over the recording backend, its sources made from their template, as the
// project container makes them.
class AudioService : public ::testing::Test {
protected:
    // Declared first because prefs is built from its engine: members are constructed in the order
    // they are declared and destroyed in reverse.
    TestSupport::EngineHarness harness;
    std::shared_ptr<Utils::IPlayerPrefsManager> prefs =
        std::make_shared<Utils::PersistancePlayerPrefsManager>(harness.engine().preferences());
    Engine::Di::ProjectContext project;

    // Call it once in a test, after setting preferences. Clips and template come before
    // Initialize(), so they are in place when the container makes the audio objects.
    std::shared_ptr<Shell::QarAudio> Compose() {
        // Two music clips make tracks 0 and 1 the whole valid range. There is no clip under
        // Sound/Ui and none named just cardPlace, which the error test relies on.
        for (const char* clip : {"Sound/Fx/cardFan", "Sound/Fx/cardPlace3", "Sound/Fx/Win", "Sound/Music/Game",
                                 "Sound/Music/Splash"})
            harness.audio().AddClip(clip, 0.5f);
        Shell::QarAudioSources::RegisterTemplate(harness.engine().templates());
        // A local class can't capture the fixture's members, so the preferences are handed over
        // through a field.
        struct Base : Engine::Di::Installer {
            std::shared_ptr<Utils::IPlayerPrefsManager> prefs;
            void InstallBindings() override {
                Container().Bind<Utils::IPlayerPrefsManager>().FromInstance(prefs).AsSingle();
                Container().Bind<Utils::IRandomProvider>().FromInstance(std::make_shared<Utils::SystemRandomProvider>(1)).AsSingle();
            }
        };
        auto base = std::make_shared<Base>();
        base->prefs = prefs;
        project.AddInstaller(base);
        project.AddInstaller(std::make_shared<Shell::AudioInstaller>(harness.engine()));
        project.Initialize();
        // Drops whatever set-up recorded, so the counts in the tests cover only their own calls.
        harness.audio().ClearRecords();
        return project.Container().Resolve<Shell::QarAudio>();
    }
    // Copies the matching records in the order they were made, so a result stays valid when more
    // calls are recorded later.
    std::vector<NullAudioBackend::Record> Records(Call call) {
        std::vector<NullAudioBackend::Record> found;
        for (const auto& r : harness.audio().records())
            if (r.call == call) found.push_back(r);
        return found;
    }
};

TEST_F(AudioService, IsOneInstanceBehindEveryInterfaceAndItsSourcesSurviveSceneLoads) {
    auto audio = Compose();
    // Converting to an interface may shift the address when a class has several bases. The cast
    // applies the same shift, so the comparison is between like pointers.
    EXPECT_EQ(project.Container().Resolve<Shell::IQarAudio>().get(), static_cast<Shell::IQarAudio*>(audio.get()));
    EXPECT_EQ(project.Container().Resolve<Shell::IQarAudioSettings>().get(),
              static_cast<Shell::IQarAudioSettings*>(audio.get()));
    auto* sources = harness.engine().Find("QarAudioSources");
    ASSERT_NE(sources, nullptr);
    harness.engine().scenes().RegisterScene("Other", [](Engine::Core::Scene) {});
    (void)harness.engine().scenes().LoadSceneAsync("Other");
    // The load is asynchronous and needs frames to run. Looking for the sources before that would
    // prove nothing.
    harness.StepFrames(2);
    EXPECT_NE(harness.engine().Find("QarAudioSources"), nullptr);
}

TEST_F(AudioService, SwitchesReadThePreferencesOnceAndDefaultToOn) {
    // Only the music switch is stored, so the effects switch shows the default when no value
    // exists.
    prefs->SetValue<bool>("musicon", false);
    auto audio = Compose();
    EXPECT_FALSE(audio->MusicEnabled());
    EXPECT_TRUE(audio->SoundFxEnabled());
    // Written after the service has read its switches: the stored value changes, but the running
    // service keeps answering true.
    prefs->SetValue<bool>("soundfxon", false);
    EXPECT_TRUE(audio->SoundFxEnabled());
}

TEST_F(AudioService, SettersStoreTheSwitchesWithoutSaving) {
    auto audio = Compose();
    // Clears the mark for unsaved changes, so that the check at the end can only be met by the two
    // setters.
    harness.engine().preferences().Save();
    audio->MusicEnabled(false);
    audio->SoundFxEnabled(false);
    // The fallback passed is true, so false proves that a value was really stored.
    EXPECT_FALSE(prefs->GetValue<bool>("musicon", true));
    EXPECT_FALSE(prefs->GetValue<bool>("soundfxon", true));
    EXPECT_TRUE(harness.engine().preferences().hasUnsavedChanges());
}

// Music off pauses the whole listener; the effects source ignores that pause.
TEST_F(AudioService, MusicOffPausesTheListenerButEffectsGoOn) {
    auto audio = Compose();
    // Music has to be running first, so that the last check can show it is still playing once the
    // listener resumes.
    audio->PlayMusic(0);
    audio->MusicEnabled(false);
    EXPECT_TRUE(harness.engine().audio().listenerPaused());
    auto* sources = harness.engine().Find("QarAudioSources")->GetComponent<Shell::QarAudioSources>();
    EXPECT_TRUE(sources->UiAndFxAudioSource().ignoreListenerPause());
    // Played while the listener is paused: the shot must still reach the backend.
    audio->PlayFx("cardFan");
    ASSERT_EQ(Records(Call::PlayOneShot).size(), 1U);
    audio->MusicEnabled(true);
    EXPECT_FALSE(harness.engine().audio().listenerPaused());
    EXPECT_TRUE(sources->MusicAudioSource().isPlaying());
}

TEST_F(AudioService, PlaysTracksAndEffectsOnTheirSourcesAtTheirVolumes) {
    auto audio = Compose();
    // 0.25 and 0.5 are exact in binary, and being different they show which volume reached which
    // source.
    audio->SetMusicVolume(0.25f);
    audio->SetFxAndUiVolume(0.5f);
    audio->PlayMusic(1);
    audio->PlayFx("Win");
    const auto plays = Records(Call::Play);
    ASSERT_EQ(plays.size(), 1U);
    EXPECT_EQ(plays[0].clip, "Sound/Music/Splash");
    EXPECT_EQ(plays[0].volume, 0.25f);
    const auto shots = Records(Call::PlayOneShot);
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(shots[0].clip, "Sound/Fx/Win");
    EXPECT_EQ(shots[0].volume, 0.5f);
    // Separate sources let the two volumes be set independently.
    EXPECT_NE(shots[0].source, plays[0].source);
}

TEST_F(AudioService, SwitchedOffNothingPlays) {
    auto audio = Compose();
    audio->MusicEnabled(false);
    audio->SoundFxEnabled(false);
    // Track 5 and these clip names don't exist, and asking for them with the switches on throws.
    // Getting past these lines shows that the switch is tested before the lookup.
    audio->PlayMusic(5);
    audio->PlayFx("nothing-such");
    audio->PlayUi("nothing-such");
    EXPECT_TRUE(Records(Call::Play).empty());
    EXPECT_TRUE(Records(Call::PlayOneShot).empty());
}

TEST_F(AudioService, BadTrackAndMissingClipAreCheckedErrors) {
    auto audio = Compose();
    // With two tracks, 2 is the first index past the end.
    EXPECT_THROW(audio->PlayMusic(2), std::out_of_range);
    EXPECT_THROW(audio->PlayMusic(-1), std::out_of_range);
    struct Case {
        std::function<void()> play;
        const char* message;
    };
    const std::vector<Case> cases = {
        {[&] { audio->PlayFx("cardPlace"); }, "Ui clip with name cardPlace in path Sound/Fx does not exist"},
        {[&] { audio->PlayUi("click"); }, "Ui clip with name click in path Sound/Ui does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Written out as try and catch because the message is compared too. ADD_FAILURE reports
        // the case where nothing was thrown.
        try {
            c.play();
            ADD_FAILURE();
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // Nothing was cached for the missing clip: once it exists it plays.
    harness.audio().AddClip("Sound/Ui/click");
    audio->PlayUi("click");
    EXPECT_EQ(Records(Call::PlayOneShot).size(), 1U);
}

// Lets a test choose the fields. The type name is what ends up in the error message for an
// unusable field.
class Playable : public Shell::IQarUiSoundPlayable {
public:
    std::vector<Shell::UiSoundField> fields;
    std::vector<Shell::UiSoundField> UiSoundFields() const override { return fields; }
    std::string TypeName() const override { return "SettingsView"; }
};

TEST(QarAudioUiPlayables, ClicksOfMarkedElementsPlayTheirUiClipAndUnmarkableFieldsFail) {
    class Clicks : public Shell::IQarAudio {
    public:
        std::vector<std::string> ui;
        void PlayMusic(int) override {}
        void StopMusic() override {}
        void PauseMusic() override {}
        void UnpauseMusic() override {}
        void PlayFx(const std::string&) override {}
        void PlayUi(const std::string& clip) override { ui.push_back(clip); }
        void SetMusicVolume(float) override {}
        void SetFxAndUiVolume(float) override {}
    };
    auto audio = std::make_shared<Clicks>();
    std::function<void()> click;
    auto good = std::make_shared<Playable>();
    // In place of a real button, this function keeps the handler it is given so that the test can
    // fire the click itself.
    good->fields.push_back({Shell::UiSoundAttribute("tap"), [&](std::function<void()> onClick) {
                                click = std::move(onClick);
                                return Engine::Rx::Disposable::Empty();
                            }});
    // The object is a temporary and is gone when click() runs, so the handler must not depend on
    // it.
    Shell::QarAudioUiPlayables(std::vector<std::shared_ptr<Shell::IQarUiSoundPlayable>>{good}, audio).Initialize();
    click();
    EXPECT_EQ(audio->ui, std::vector<std::string>{"tap"});

    auto bad = std::make_shared<Playable>();
    // An empty function marks a field that offers no way to listen for clicks, which Initialize()
    // must refuse.
    bad->fields.push_back({Shell::UiSoundAttribute("tap"), nullptr});
    try {
        Shell::QarAudioUiPlayables(std::vector<std::shared_ptr<Shell::IQarUiSoundPlayable>>{bad, good}, audio).Initialize();
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Ui sound attribute can be applied only to UI.Button, UI.Toggle, sound playable: SettingsView");
    }
}

}  // namespace
