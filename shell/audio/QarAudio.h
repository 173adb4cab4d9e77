#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/AudioClip.h"
#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/rx/Disposable.h"
#include "shell/audio/AudioTracks.h"
#include "shell/audio/IQarAudio.h"
#include "shell/audio/IQarAudioSettings.h"
#include "shell/audio/IQarAudioSources.h"

namespace Utils {
class IPlayerPrefsManager;
class IRandomProvider;
}  // namespace Utils

namespace Shell {

// The game's sound: music tracks on the music source, effects and clicks once each on the
// effects source, and the two switches kept in the preferences. Music off pauses the global
// listener; the effects source ignores that pause, so effects go on sounding. Clips load from the
// engine's assets on first use and stay cached by path; a missing clip is looked for again on the
// next request. The engine is reached through the sources, which live in it. Main thread only.
class QarAudio : public IQarAudio,
                 public IQarAudioSettings,
                 public Engine::Di::IInitializable,
                 public Engine::Rx::IDisposable {
public:
    using Contracts = Engine::Di::Contracts<IQarAudio, IQarAudioSettings, Engine::Di::IInitializable,
                                            Engine::Rx::IDisposable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<Utils::IPlayerPrefsManager>, std::shared_ptr<IQarAudioSources>,
                                      std::shared_ptr<AudioTracks>, std::shared_ptr<Utils::IRandomProvider>>;

    static constexpr std::string_view FxFolder = "Sound/Fx";
    static constexpr std::string_view UiFolder = "Sound/Ui";

    QarAudio(std::shared_ptr<Utils::IPlayerPrefsManager> playerPrefsManager,
             std::shared_ptr<IQarAudioSources> qarAudioSources, std::shared_ptr<AudioTracks> musicTracks,
             std::shared_ptr<Utils::IRandomProvider> randomProvider);

    void PlayMusic(int num) override;
    void StopMusic() override;
    void PauseMusic() override;
    void UnpauseMusic() override;
    void PlayFx(const std::string& clip) override;
    void PlayUi(const std::string& clip) override;
    void SetMusicVolume(float val) override;
    void SetFxAndUiVolume(float val) override;

    // Read from the preferences once, on the first read (default on); the setters store the
    // value without saving.
    void MusicEnabled(bool value) override;
    [[nodiscard]] bool MusicEnabled() override;
    void SoundFxEnabled(bool value) override;
    [[nodiscard]] bool SoundFxEnabled() override;

    // Lets the effects source ignore the listener pause.
    void Initialize() override;
    void Dispose() override;

private:
    [[nodiscard]] std::shared_ptr<Engine::Core::AudioClip> GetClip(std::string_view folder, const std::string& name);
    void Play(std::string_view folder, const std::string& clip);

    std::shared_ptr<Utils::IPlayerPrefsManager> _playerPrefsManager;
    std::shared_ptr<IQarAudioSources> _qarAudioSources;
    std::shared_ptr<AudioTracks> _musicTracks;
    std::shared_ptr<Utils::IRandomProvider> _randomProvider;  // kept for the composition; unused
    Engine::Rx::CompositeDisposable _disposables;
    std::map<std::string, std::shared_ptr<Engine::Core::AudioClip>, std::less<>> _fullPathToClipMap;
    std::optional<bool> _musicEnabled;
    std::optional<bool> _soundFxEnabled;
};

}  // namespace Shell
