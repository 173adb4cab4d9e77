#pragma once

namespace Shell {

// The music and effects switches, kept as the preferences "musicon" and "soundfxon". The setters
// do not save the preferences.
class IQarAudioSettings {
public:
    virtual ~IQarAudioSettings() = default;

    virtual void MusicEnabled(bool value) = 0;
    [[nodiscard]] virtual bool MusicEnabled() = 0;
    virtual void SoundFxEnabled(bool value) = 0;
    [[nodiscard]] virtual bool SoundFxEnabled() = 0;
};

}  // namespace Shell
