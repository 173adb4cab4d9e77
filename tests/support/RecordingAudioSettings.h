#pragma once

#include <optional>
#include <string>

#include "shell/audio/IQarAudio.h"
#include "shell/audio/IQarAudioSettings.h"

namespace TestSupport {

// The audio player as the settings service sees it: keeps the volumes and switches pushed into
// it and plays nothing.
class RecordingAudioSettings : public Shell::IQarAudio, public Shell::IQarAudioSettings {
public:
    float musicVolume = -1.0f;
    float fxVolume = -1.0f;
    std::optional<bool> music;
    std::optional<bool> fx;

    void PlayMusic(int) override {}
    void StopMusic() override {}
    void PauseMusic() override {}
    void UnpauseMusic() override {}
    void PlayFx(const std::string&) override {}
    void PlayUi(const std::string&) override {}
    void SetMusicVolume(float val) override { musicVolume = val; }
    void SetFxAndUiVolume(float val) override { fxVolume = val; }
    void MusicEnabled(bool value) override { music = value; }
    bool MusicEnabled() override { return music.value_or(true); }
    void SoundFxEnabled(bool value) override { fx = value; }
    bool SoundFxEnabled() override { return fx.value_or(true); }
};

}  // namespace TestSupport
