/*
 * Plays music and one-shot sounds through two injected sources, each kind behind a switch. A
 * switch is read from the preferences on first use and then kept in memory, so a later change made
 * directly in the preferences is not noticed. Clips for one-shots are loaded on first use and kept
 * by full path. Initialize has to run before the listener is paused, or effects go quiet along
 * with the music.
 */
#include "shell/audio/QarAudio.h"

#include <stdexcept>
#include <utility>

#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "utils/IPlayerPrefsManager.h"
#include "utils/IRandomProvider.h"
#include "utils/PlayerPrefsKeys.h"

namespace Shell {

namespace {

// The switches are stored as integers (1 on, 0 off), as every preference switch of the game is.
bool ReadSwitch(Utils::IPlayerPrefsManager& prefs, Utils::PlayerPrefsKeys key) {
    // A preference that was never stored counts as on.
    return prefs.GetValue<bool>(Utils::PlayerPrefsKeysExtension::Value(key), true);
}

}  // namespace

QarAudio::QarAudio(std::shared_ptr<Utils::IPlayerPrefsManager> playerPrefsManager,
                   std::shared_ptr<IQarAudioSources> qarAudioSources, std::shared_ptr<AudioTracks> musicTracks,
                   std::shared_ptr<Utils::IRandomProvider> randomProvider)
    : _playerPrefsManager(std::move(playerPrefsManager)),
      _qarAudioSources(std::move(qarAudioSources)),
      _musicTracks(std::move(musicTracks)),
      _randomProvider(std::move(randomProvider)) {}

void QarAudio::PlayMusic(int num) {
    // Checked before the number, so a wrong track number throws only while music is on.
    if (!MusicEnabled()) return;
    const auto& clips = _musicTracks->Clips;
    // With two tracks, 0 and 1 pass, while -1 and 2 throw.
    if (num < 0 || static_cast<std::size_t>(num) >= clips.size())
        throw std::out_of_range("[QarAudio] No music track " + std::to_string(num) + " among " +
                                std::to_string(clips.size()));
    auto& source = _qarAudioSources->MusicAudioSource();
    source.clip(clips[static_cast<std::size_t>(num)]);
    source.Play();
}

void QarAudio::StopMusic() { _qarAudioSources->MusicAudioSource().Stop(); }

void QarAudio::PauseMusic() { _qarAudioSources->MusicAudioSource().engine().audio().listenerPaused(true); }

void QarAudio::UnpauseMusic() { _qarAudioSources->MusicAudioSource().engine().audio().listenerPaused(false); }

void QarAudio::PlayFx(const std::string& clip) { Play(FxFolder, clip); }

void QarAudio::PlayUi(const std::string& clip) { Play(UiFolder, clip); }

void QarAudio::Play(std::string_view folder, const std::string& clip) {
    // While effects are off the clip is not even looked up, so a wrong name goes unreported until
    // they are on.
    if (!SoundFxEnabled()) return;
    _qarAudioSources->UiAndFxAudioSource().PlayOneShot(GetClip(folder, clip));
}

std::shared_ptr<Engine::Core::AudioClip> QarAudio::GetClip(std::string_view folder, const std::string& name) {
    // The folder is part of the key, so clips of the same name in the two folders stay apart.
    std::string path = std::string(folder) + "/" + name;
    if (auto found = _fullPathToClipMap.find(path); found != _fullPathToClipMap.end()) return found->second;
    auto& source = _qarAudioSources->UiAndFxAudioSource();
    auto clip = source.engine().assets().Load<Engine::Core::AudioClip>(path);
    // Thrown before anything is stored, so a failed name is tried afresh at the next call.
    if (!clip)
        throw std::invalid_argument("Ui clip with name " + name + " in path " + std::string(folder) + " does not exist");
    _fullPathToClipMap.emplace(std::move(path), clip);
    return clip;
}

void QarAudio::SetMusicVolume(float val) { _qarAudioSources->MusicAudioSource().volume(val); }

void QarAudio::SetFxAndUiVolume(float val) { _qarAudioSources->UiAndFxAudioSource().volume(val); }

void QarAudio::MusicEnabled(bool value) {
    _playerPrefsManager->SetValue(Utils::PlayerPrefsKeysExtension::Value(Utils::PlayerPrefsKeys::MusicOn), value);
    _musicEnabled = value;
    // Off pauses the listener instead of stopping the source, so a running track continues from
    // the same place when switched on; no track is started here. PauseMusic and UnpauseMusic set
    // the same flag, and the last call wins.
    _qarAudioSources->MusicAudioSource().engine().audio().listenerPaused(!value);
}

bool QarAudio::MusicEnabled() {
    // Reads the preference only while no value is held; the setter fills it too.
    if (!_musicEnabled) _musicEnabled = ReadSwitch(*_playerPrefsManager, Utils::PlayerPrefsKeys::MusicOn);
    return *_musicEnabled;
}

void QarAudio::SoundFxEnabled(bool value) {
    _playerPrefsManager->SetValue(Utils::PlayerPrefsKeysExtension::Value(Utils::PlayerPrefsKeys::SoundFxOn), value);
    // No source is touched: a sound already running finishes, and the next Play sees the new
    // value.
    _soundFxEnabled = value;
}

bool QarAudio::SoundFxEnabled() {
    if (!_soundFxEnabled) _soundFxEnabled = ReadSwitch(*_playerPrefsManager, Utils::PlayerPrefsKeys::SoundFxOn);
    return *_soundFxEnabled;
}

// Switching music off pauses the whole listener; this flag is what keeps effects and interface
// sounds audible then.
void QarAudio::Initialize() { _qarAudioSources->UiAndFxAudioSource().ignoreListenerPause(true); }

void QarAudio::Dispose() { _disposables.Dispose(); }

}  // namespace Shell
